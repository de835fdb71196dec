// node write_module_script.js <template> <tetraeder.wasm> <tetraeder_module.js>:
// the module script from its template, @MODULE_BASE64@ the module in base64.
"use strict";
const fs = require("fs");

const [templateFile, moduleFile, outputFile] = process.argv.slice(2);
const template = fs.readFileSync(templateFile, "utf8");
const marker = "@MODULE_BASE64@";
if (template.split(marker).length !== 2) {
  throw new Error(`${templateFile}: ${marker} must occur exactly once`);
}
const text = fs.readFileSync(moduleFile).toString("base64");
fs.writeFileSync(outputFile, template.replace(marker, () => text));
