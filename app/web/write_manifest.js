// node write_manifest.js <tetraeder.js> <manifest.webmanifest>: the web app
// manifest, its name the form's title as the program's facts give it.
"use strict";
const fs = require("fs");
const path = require("path");

const [programFile, outputFile] = process.argv.slice(2);
const createTetraeder = require(path.resolve(programFile));
// The factory gives the program itself, compiled as it runs, or (built to
// compile in the background) a promise of it.
Promise.resolve(createTetraeder()).then((program) => {
  const facts = program.formFacts();
  const manifest = {
    name: facts.title,
    short_name: facts.title,
    lang: "de",
    start_url: "./",
    scope: "./",
    display: "standalone",
    background_color: "#f0f0f0",
    theme_color: "#f0f0f0",
    icons: [16, 32, 192]
      .map((size) => ({ src: `tetraeder_${size}.png`, sizes: `${size}x${size}`, type: "image/png" }))
      .concat([{ src: "tetraeder.svg", sizes: "any", type: "image/svg+xml" }]),
  };
  fs.writeFileSync(outputFile, JSON.stringify(manifest, null, 2) + "\n");
});
