// Linked into the program's glue (--post-js): the program's functions as
// the page's script (page/tetraeder_page.js) and the build's tools
// (write_manifest.js) call them. A text crosses as its UTF-8 bytes in the
// program's memory and their number, so that a NUL in the edge field's text
// stays part of it (app/web/page_bindings.cpp, app/web/page.cpp); the
// facts and the results come back as JSON.

var textEncoder = new TextEncoder();
var textDecoder = new TextDecoder();

// The JavaScript string of `length` UTF-8 bytes at `address`.
Module["readText"] = function (address, length) {
  return textDecoder.decode(HEAPU8.subarray(address, address + length));
};

// The JSON that a call handed back, a NUL-terminated text.
function readAnswer(address) {
  return JSON.parse(Module["readText"](address, HEAPU8.indexOf(0, address) - address));
}

// The page whose methods the program calls, then the start-up sequence:
// 0 with the window shown, else the exit code of a start that failed.
Module["start"] = function (page) {
  Module["page"] = page;
  return Module["_tetraeder_start"]();
};

// {title, clientWidth, ..., controls: [...], ...} (app/web/form_facts.h).
Module["formFacts"] = function () {
  return readAnswer(Module["_tetraeder_form_facts"]());
};

// {vol, seitenf, oberf}, or null when the error dialog tells why not.
Module["b_berechneClick"] = function (edgeText) {
  var bytes = textEncoder.encode(edgeText);
  var address = Module["_malloc"](bytes.length + 1);
  if (!address) throw new RangeError("Tetraeder: no memory for a text of " + bytes.length + " bytes");
  try {
    HEAPU8.set(bytes, address);
    return readAnswer(Module["_tetraeder_berechne"](address, bytes.length));
  } finally {
    Module["_free"](address);
  }
};

Module["BitBtn1Click"] = function () {
  Module["_tetraeder_close"]();
};

Module["errorDialogAnswered"] = function (ok) {
  Module["_tetraeder_answer"](ok ? 1 : 0);
};
