// Linked into the program's glue (--post-js): the program's functions as
// the page's script (page/tetraeder_page.js) and the build's tools
// (write_manifest.js) call them. A text crosses as its UTF-8 bytes in the
// program's memory and their number, so that a NUL in the edge field's text
// stays part of it (app/web/page_bindings.cpp, app/web/page.cpp); the
// facts and the results come back as JSON, what the page does for an event
// as its name.

var textEncoder = new TextEncoder();
var textDecoder = new TextDecoder();

// The JavaScript string of `length` UTF-8 bytes at `address`.
Module["readText"] = function (address, length) {
  return textDecoder.decode(HEAPU8.subarray(address, address + length));
};

// A NUL-terminated text that a call handed back.
function readReturnedText(address) {
  return Module["readText"](address, HEAPU8.indexOf(0, address) - address);
}

// work(address, length) with `text` in the program's memory for the time of
// the call.
function withText(text, work) {
  var bytes = textEncoder.encode(text);
  var address = Module["_malloc"](bytes.length + 1);
  if (!address) throw new RangeError("Tetraeder: no memory for a text of " + bytes.length + " bytes");
  try {
    HEAPU8.set(bytes, address);
    return work(address, bytes.length);
  } finally {
    Module["_free"](address);
  }
}

// The page whose methods the program calls, then the start-up sequence:
// 0 with the window shown, else the exit code of a start that failed.
Module["start"] = function (page) {
  Module["page"] = page;
  return Module["_tetraeder_start"]();
};

// {title, clientWidth, ..., controls: [...], ...} (app/web/page_json.h).
Module["formFacts"] = function () {
  return JSON.parse(readReturnedText(Module["_tetraeder_form_facts"]()));
};

// {vol, seitenf, oberf, announcement}, or null when the error dialog tells
// why not.
Module["b_berechneClick"] = function (edgeText) {
  return withText(edgeText, function (address, length) {
    return JSON.parse(readReturnedText(Module["_tetraeder_berechne"](address, length)));
  });
};

Module["BitBtn1Click"] = function () {
  Module["_tetraeder_close"]();
};

Module["errorDialogAnswered"] = function (ok) {
  Module["_tetraeder_answer"](ok ? 1 : 0);
};

// The window's rules for the page's events on the form's control with the
// id `controlId` (undefined: on none of them, e.g. the page's body); each
// answers what the page does: "default", "swallow", "select", "press" or
// "pressClose" (app/web/web_application.h).

// -1 is no id of the form's.
function formId(controlId) {
  return controlId === undefined ? -1 : controlId;
}

// A keydown or keyup.
Module["keyEvent"] = function (controlId, event) {
  return withText(event.key || "", function (address, length) {
    return readReturnedText(Module["_tetraeder_key_event"](
      formId(controlId), event.type === "keyup" ? 1 : 0, address, length, event.shiftKey ? 1 : 0,
      event.ctrlKey ? 1 : 0, event.altKey ? 1 : 0, event.metaKey ? 1 : 0, event.repeat ? 1 : 0));
  });
};

// A focusin (`focusIn`) or focusout; `byPointerPress`: the focus came with
// a pointer's press.
Module["focusEvent"] = function (controlId, focusIn, byPointerPress) {
  return readReturnedText(Module["_tetraeder_focus_event"](
    formId(controlId), focusIn ? 1 : 0, byPointerPress ? 1 : 0));
};

// A pointerup after a press on the control, over it (`inside`) or not;
// `primaryButton`: of the primary button (event.button 0).
Module["pointerUp"] = function (controlId, inside, primaryButton) {
  return readReturnedText(Module["_tetraeder_pointer_up"](
    formId(controlId), inside ? 1 : 0, primaryButton ? 1 : 0));
};
