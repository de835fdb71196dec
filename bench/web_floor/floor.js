// The start-up benchmark's floor (scripts/bench_startup_web.sh): the
// calculator's window with the same eleven controls, and "Berechne" in
// plain JavaScript with the browser's own number formatting: what any page
// of this kind costs, without WebAssembly, the program's facts or its
// checks. The controls are the form's (app/form/form.h), copied here as a
// benchmark's fixed input.
"use strict";

(function () {
  const controls = [
    ["Label1", "h1", "Berechnungen am regelmäßigen Tetraeder", 22, 7, 395, 24],
    ["Label2", "label", "Eingabe der Kantenlänge", 22, 68, 234, 24, "e_eingabe"],
    ["e_eingabe", "input", "0", 288, 64, 120, 32],
    ["Label3", "label", "Volumen:", 25, 122, 84, 24, "e_vol"],
    ["Label4", "label", "Seitenfläche:", 24, 162, 122, 24, "e_seitenf"],
    ["Label5", "label", "Oberfläche:", 25, 202, 108, 24, "e_oberf"],
    ["e_vol", "input", "0", 200, 114, 97, 32, null, true],
    ["e_seitenf", "input", "0", 200, 154, 97, 32, null, true],
    ["e_oberf", "input", "0", 200, 194, 97, 32, null, true],
    ["b_berechne", "button", "Berechne", 329, 114, 79, 54],
    ["BitBtn1", "button", "Close", 329, 175, 79, 52],
  ];
  const area = document.getElementById("window");
  area.style.width = "433px";
  area.style.height = "251px";
  document.title = "Tetraeder";
  const elements = {};
  for (const [name, tag, text, left, top, width, height, forField, yellow] of controls) {
    const element = document.createElement(tag);
    if (tag === "input") {
      element.type = "text";
      element.value = text;
    } else {
      element.textContent = text;
    }
    if (forField) element.htmlFor = forField;
    if (tag !== "button") {
      element.style.fontFamily = "Arial, sans-serif";
      element.style.fontSize = "21px";
    }
    if (yellow) element.style.backgroundColor = "rgb(255, 255, 0)";
    element.id = name;
    element.style.left = `${left}px`;
    element.style.top = `${top}px`;
    element.style.width = `${width}px`;
    element.style.height = `${height}px`;
    elements[name] = element;
    area.append(element);
  }
  const language = navigator.languages && navigator.languages.length ? navigator.languages : undefined;
  const format = new Intl.NumberFormat(language, { minimumFractionDigits: 2, maximumFractionDigits: 2 });
  const decimal = format.formatToParts(1.5).find((p) => p.type === "decimal").value;
  elements.b_berechne.addEventListener("click", () => {
    const a = Number(elements.e_eingabe.value.split(decimal).join("."));
    const s = a * a * Math.sqrt(3) / 4;
    elements.e_vol.value = format.format(a * a * a * Math.SQRT2 / 12);
    elements.e_seitenf.value = format.format(s);
    elements.e_oberf.value = format.format(4 * s);
  });
  area.hidden = false;
  elements.e_eingabe.focus();
})();
