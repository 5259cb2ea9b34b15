// Where the state itself publishes the law. The addresses in the server's replies lead to a private collection, or to
// an archive that only begins in 2023.

/** Has the rulings of the federal courts since 2010. They are found there by their file number. */
export const FEDERAL_RULINGS = "https://www.rechtsprechung-im-internet.de/";

/** The section of a norm id such as "BGB § 442 Abs. 1". */
export function statuteUrl(normId: string): string | undefined {
  const [, statute, section] = normId.match(/^(\w+) § (\w+)/) ?? [];
  return statute && `https://www.gesetze-im-internet.de/${statute.toLowerCase()}/__${section}.html`;
}

/** The act behind "BGBl. I 2017 S. 969". From 2023 on the gazette is cited by number and published elsewhere. */
export function printedGazetteUrl(citation: string): string | undefined {
  const [, year, page] = citation.match(/^BGBl\. I \d\d(\d\d) S\. (\d+)$/) ?? [];
  const archive = "https://www.bgbl.de/xaver/bgbl/start.xav?startbk=Bundesanzeiger_BGBl";
  return page && `${archive}&jumpTo=bgbl1${year}s${page.padStart(4, "0")}.pdf`;
}
