// Everything a page builds on: `import { Card, useRequest } from "@kit"`.

import "./tokens.css";
import "./base.css";

export * from "./api";
export * from "./Button";
export * from "./Dialog";
export * from "./display";
export * from "./format";
export * from "./forms";
export * from "./Icon";
export * from "./layout";
export * from "./Markdown";
export * from "./Page";
export * from "./request";
export * from "./systemWords";
export * from "./Table";
export * from "./Tabs";
