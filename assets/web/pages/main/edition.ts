export interface EditionProfile {
  display_name: string;
  subtitle_de: string;
  company_vault_label_de: string;
}

export const EDITION_STATUS = "/api/edition/status";
