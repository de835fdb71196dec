// node write_page_script.js <glue> <module template> <tetraeder.wasm> <page script> <tetraeder.js>:
// the page's one script: the program's glue, its module (the template with
// @MODULE_BASE64@ the module in base64) and the page's own script, in that
// order. One file because each script the page loads is a request of its
// own that the start waits for, through the service worker's kept files.
"use strict";
const fs = require("fs");

const [glueFile, templateFile, moduleFile, pageFile, outputFile] = process.argv.slice(2);
const template = fs.readFileSync(templateFile, "utf8");
const marker = "@MODULE_BASE64@";
if (template.split(marker).length !== 2) {
  throw new Error(`${templateFile}: ${marker} must occur exactly once`);
}
const moduleText = fs.readFileSync(moduleFile).toString("base64");
const parts = [
  fs.readFileSync(glueFile, "utf8"),
  template.replace(marker, () => moduleText),
  fs.readFileSync(pageFile, "utf8"),
];
fs.writeFileSync(outputFile, parts.map((part) => (part.endsWith("\n") ? part : `${part}\n`)).join(""));
