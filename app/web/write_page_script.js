// node write_page_script.js <glue> <module template> <tetraeder.wasm> <page script> <tetraeder.js>:
// the page's one script: the program's glue, its module and the form's
// facts (the template with @MODULE_BASE64@ the module in base64 and
// @FORM_FACTS@ the facts as the program gives them, program.formFacts(),
// asked of the program itself under Node.js) and the page's own script, in
// that order. One file because each script the page loads is a request of
// its own that the start waits for, through the service worker's kept
// files.
"use strict";
const fs = require("fs");
const path = require("path");

const [glueFile, templateFile, moduleFile, pageFile, outputFile] = process.argv.slice(2);
const template = fs.readFileSync(templateFile, "utf8");
for (const marker of ["@MODULE_BASE64@", "@FORM_FACTS@"]) {
  if (template.split(marker).length !== 2) {
    throw new Error(`${templateFile}: ${marker} must occur exactly once`);
  }
}
const moduleText = fs.readFileSync(moduleFile).toString("base64");
const createTetraeder = require(path.resolve(glueFile));
Promise.resolve(createTetraeder()).then((program) => {
  const factsText = JSON.stringify(program.formFacts());
  const parts = [
    fs.readFileSync(glueFile, "utf8"),
    template.replace("@MODULE_BASE64@", () => moduleText).replace("@FORM_FACTS@", () => factsText),
    fs.readFileSync(pageFile, "utf8"),
  ];
  fs.writeFileSync(outputFile, parts.map((part) => (part.endsWith("\n") ? part : `${part}\n`)).join(""));
});
