/**
 * The misconception detector names each stumbling block by its code in backticks, which the stored records keep. A
 * child reads the explanation without it.
 */
export const withoutCodes = (text: string) => text.replace(/\s*\(`[A-Za-z0-9_]+`\)/g, "");
