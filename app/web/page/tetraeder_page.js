// The page's side of the window: it builds the window from the form's facts
// that the program hands over, sends the window's events to the program
// (app/web/page_bindings.cpp) and does what the program asks of a page
// (app/web/page.h): show the window, open the error dialog, end. The build
// puts it last in the page's one script, after the program's glue and its
// module (app/web/write_page_script.js).

(function () {
  "use strict";
  const statusLine = document.getElementById("status");
  const windowArea = document.getElementById("window");
  const endedView = document.getElementById("ended");
  const dialog = document.getElementById("error_dialog");
  const dialogTitle = document.getElementById("error_title");
  const dialogText = document.getElementById("error_text");
  const okButton = document.getElementById("error_ok");
  const cancelButton = document.getElementById("error_cancel");

  // The program catches its errors with WebAssembly's own exceptions. A
  // module of one function whose body is an empty try block: valid only
  // where the browser's WebAssembly has them. Asked only when the program
  // cannot be made, to tell why.
  const EXCEPTIONS_PROBE = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,  // "\0asm", version 1
    0x01, 0x04, 0x01, 0x60, 0x00, 0x00,              // types: () -> ()
    0x03, 0x02, 0x01, 0x00,                          // functions: one of type 0
    0x0a, 0x07, 0x01, 0x05, 0x00,                    // code: one body, no locals
    0x06, 0x40, 0x0b, 0x0b,                          // try (no result) end, end
  ]);

  let program = null;
  let ended = false;
  // The composed error text that Ctrl+C copies while the dialog is open.
  let copiedText = "";
  const controls = new Map();
  let closeButton = null;

  function showStatus(text) {
    statusLine.textContent = text;
    statusLine.hidden = false;
    windowArea.hidden = true;
  }

  // A call into the program. When the program ends inside it, the end
  // unwinds the call (emscripten's ExitStatus); that is no error.
  function callProgram(work) {
    try {
      return work();
    } catch (error) {
      if (ended) return undefined;
      throw error;
    }
  }

  // "&Close" -> text "Close", access key "c"; "&&" is an ampersand.
  function accessKeyText(text) {
    let shown = "";
    let key = null;
    let keyIndex = -1;
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === "&" && i + 1 < text.length) {
        ++i;
        if (text[i] !== "&" && key === null) {
          key = text[i].toLowerCase();
          keyIndex = shown.length;
        }
      }
      shown += text[i];
    }
    return { shown, key, keyIndex };
  }

  // The caption into `element`, its access key underlined.
  function writeCaption(element, text) {
    const caption = accessKeyText(text);
    element.textContent = "";
    if (caption.key === null) {
      element.append(caption.shown);
    } else {
      const key = document.createElement("span");
      key.className = "access-key";
      key.textContent = caption.shown[caption.keyIndex];
      element.append(caption.shown.slice(0, caption.keyIndex), key,
                     caption.shown.slice(caption.keyIndex + 1));
    }
    return caption;
  }

  // A control at its rectangle; a label, as on the desktop, as wide as its
  // text (the facts' width is where it starts).
  function place(element, control) {
    element.style.left = `${control.left}px`;
    element.style.top = `${control.top}px`;
    element.style.height = `${control.height}px`;
    if (control.kind === "label") {
      element.style.minWidth = `${control.width}px`;
    } else {
      element.style.width = `${control.width}px`;
    }
  }

  function makeControl(control, facts, labelOf) {
    let element;
    if (control.kind === "label") {
      // The first label is the window's heading; the others name fields.
      const field = labelOf.get(control.name);
      element = document.createElement(field ? "label" : "h1");
      if (field) element.htmlFor = field;
      writeCaption(element, control.text);
      element.style.lineHeight = `${control.height}px`;
    } else if (control.kind === "field") {
      element = document.createElement("input");
      element.type = "text";
      element.value = control.text;
      element.autocomplete = "off";
      element.spellcheck = false;
      element.setAttribute("autocapitalize", "off");
      element.inputMode = "decimal";
      if (control.yellow) {
        const [red, green, blue] = facts.resultFieldColor;
        element.classList.add("result");
        element.style.backgroundColor = `rgb(${red}, ${green}, ${blue})`;
      }
    } else {
      element = document.createElement("button");
      element.type = "button";
      if (control.kind === "closeButton") {
        element.classList.add("close-button");
        const glyph = document.createElement("img");
        glyph.src = "btn_close.png";
        glyph.srcset = "btn_close.png 1x, btn_close_32.png 2x";
        glyph.alt = "";
        const text = document.createElement("span");
        const caption = writeCaption(text, control.text);
        element.append(glyph, text);
        element.setAttribute("aria-keyshortcuts", `Alt+${caption.key.toUpperCase()}`);
        element.dataset.accessKey = caption.key;
      } else {
        writeCaption(element, control.text);
      }
    }
    element.id = control.name;
    if (control.font === "control") {
      element.style.fontFamily = `"${facts.controlFontFace}", "Tetraeder Sans", sans-serif`;
      element.style.fontSize = `${facts.controlFontPixelHeight}px`;
    }
    place(element, control);
    return element;
  }

  // The window on a screen narrower than it: drawn smaller as a whole, so
  // nothing scrolls sideways. `width` is the page's width as the browser
  // has laid it out.
  function fitToScreen(facts, width) {
    const scale = Math.min(1, width / facts.clientWidth);
    windowArea.style.transform = scale < 1 ? `scale(${scale})` : "";
    windowArea.style.marginBottom = `${facts.clientHeight * (scale - 1)}px`;
    windowArea.style.marginLeft = scale < 1 ? "0" : "";
  }

  // The fields and buttons in the order of their places in the tab order,
  // the labels between them where the form creates them.
  function domOrder(facts) {
    const order = facts.controls.slice();
    const slots = [];
    order.forEach((control, index) => {
      if (control.tabOrder >= 0) slots.push(index);
    });
    const focusable = order.filter((control) => control.tabOrder >= 0)
      .sort((a, b) => a.tabOrder - b.tabOrder);
    slots.forEach((slot, i) => {
      order[slot] = focusable[i];
    });
    return order;
  }

  // The keys, as on the desktop (app/form/key_rules.h).
  function keyRules() {
    let enterDownOn = null;
    const autoSelected = new Set();
    let pointerFocus = false;

    windowArea.addEventListener("pointerdown", () => {
      pointerFocus = true;
    }, true);
    windowArea.addEventListener("focusin", (event) => {
      const target = event.target;
      if (target instanceof HTMLInputElement) {
        autoSelected.delete(target);
        // Focus by the keyboard selects the whole text.
        if (!pointerFocus) {
          target.select();
          autoSelected.add(target);
        }
      }
      pointerFocus = false;
    });
    windowArea.addEventListener("focusout", (event) => {
      if (event.target === enterDownOn) enterDownOn = null;
    });
    // A click in a field that has not selected all since it got the focus.
    windowArea.addEventListener("pointerup", (event) => {
      const target = event.target;
      if (target instanceof HTMLInputElement && event.button === 0 &&
          !autoSelected.has(target)) {
        target.select();
        autoSelected.add(target);
      }
    });
    windowArea.addEventListener("keydown", (event) => {
      const target = event.target;
      const enter = event.key === "Enter";
      if (target instanceof HTMLInputElement) {
        // Enter in a field: nothing goes in; on release the text is selected.
        if (enter) event.preventDefault();
        return;
      }
      if (!(target instanceof HTMLButtonElement)) return;
      if (enter) {
        // Pressed when the key comes up on the button it went down on.
        event.preventDefault();
        if (!event.repeat) enterDownOn = target;
        return;
      }
      if (event.key.toLowerCase() === closeButton.dataset.accessKey && !event.altKey &&
          !event.ctrlKey && !event.metaKey) {
        event.preventDefault();
        closeButton.click();
      }
    });
    windowArea.addEventListener("keyup", (event) => {
      if (event.key !== "Enter") return;
      const target = event.target;
      if (target instanceof HTMLInputElement) {
        target.select();
        autoSelected.add(target);
      } else if (target instanceof HTMLButtonElement && target === enterDownOn) {
        enterDownOn = null;
        target.click();
      }
    });
    // The close button's access key with Alt, wherever the focus is.
    document.addEventListener("keydown", (event) => {
      if (ended || dialog.open || windowArea.hidden) return;
      if (event.altKey && !event.ctrlKey && !event.metaKey &&
          event.key.toLowerCase() === closeButton.dataset.accessKey) {
        event.preventDefault();
        closeButton.click();
      }
    });
  }

  function berechne() {
    const results = callProgram(() => program.b_berechneClick(controls.get("e_eingabe").value));
    if (!results) return;
    controls.get("e_vol").value = results.vol;
    controls.get("e_seitenf").value = results.seitenf;
    controls.get("e_oberf").value = results.oberf;
  }

  function dialogRules(facts) {
    const ok = writeCaption(okButton, facts.okCaption);
    writeCaption(cancelButton, facts.cancelCaption);
    okButton.setAttribute("aria-keyshortcuts", ok.key.toUpperCase());

    function answer(isOk) {
      dialog.close();
      copiedText = "";
      callProgram(() => program.errorDialogAnswered(isOk));
    }
    okButton.addEventListener("click", () => answer(true));
    cancelButton.addEventListener("click", () => answer(false));
    // Escape is Cancel.
    dialog.addEventListener("cancel", (event) => {
      event.preventDefault();
      answer(false);
    });
    dialog.addEventListener("keydown", (event) => {
      const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
      // OK's access key, with or without Alt; Enter is OK unless Cancel has
      // the focus.
      if ((event.key.toLowerCase() === ok.key && !event.ctrlKey && !event.metaKey) ||
          (event.key === "Enter" && plain && document.activeElement !== cancelButton)) {
        event.preventDefault();
        answer(true);
      }
    });
    // Ctrl+C copies the dialog's whole text, exactly as composed.
    document.addEventListener("copy", (event) => {
      if (!dialog.open) return;
      event.preventDefault();
      event.clipboardData.setData("text/plain", copiedText);
    });
  }

  // What the program asks of the page (app/web/page.h).
  const page = {
    createMainForm(facts) {
      document.title = facts.title;
      windowArea.style.width = `${facts.clientWidth}px`;
      windowArea.style.height = `${facts.clientHeight}px`;
      windowArea.setAttribute("aria-label", facts.title);
      const labelOf = new Map(facts.fieldLabels.map((link) => [link.label, link.field]));
      let first = true;
      for (const control of domOrder(facts)) {
        const element = makeControl(control, facts, labelOf);
        // The first in the tab order takes the focus as the browser draws
        // the window: a focus() here would lay out the page at once, and
        // again for the frame.
        if (first && control.tabOrder >= 0) {
          element.autofocus = true;
          first = false;
        }
        controls.set(control.name, element);
        if (control.kind === "closeButton") closeButton = element;
        windowArea.append(element);
      }
      for (const control of facts.controls) {
        const element = controls.get(control.name);
        if (control.kind === "button") element.addEventListener("click", berechne);
        if (control.kind === "closeButton") {
          element.addEventListener("click", () => callProgram(() => program.BitBtn1Click()));
        }
      }
      keyRules();
      dialogRules(facts);
      // The browser reports the page's width after each layout that changes
      // it, the first one included, before it paints: no layout is forced
      // while the window is built, and a narrow screen never shows the
      // window at full size.
      new ResizeObserver((entries) => fitToScreen(facts, entries[0].contentRect.width))
        .observe(document.documentElement);
    },
    showMainForm() {
      performance.mark("tetraeder-window");
      statusLine.hidden = true;
      windowArea.hidden = false;
    },
    cancelMouseMode() {
      // Nothing to let go of: the page's controls hold no pointer capture,
      // and a button pressed by the mouse lets go when the modal dialog
      // takes the pointer.
    },
    openErrorDialog(title, text, displayText) {
      dialogTitle.textContent = title;
      dialogText.textContent = displayText;
      copiedText = text;
      dialog.showModal();
      okButton.focus();
    },
    endProgram() {
      ended = true;
      if (dialog.open) dialog.close();
      windowArea.hidden = true;
      statusLine.hidden = true;
      // An installed app's window closes; a tab says that the program ended.
      if (window.matchMedia("(display-mode: standalone)").matches) window.close();
      endedView.hidden = false;
      document.getElementById("restart").focus();
    },
    showStartupFailure(line) {
      showStatus(`Tetraeder konnte nicht starten: ${line}`);
    },
  };

  document.getElementById("restart").addEventListener("click", () => location.reload());

  // The worker that keeps the files is registered once the page has loaded:
  // registering, and even asking whether the browser has service workers,
  // takes the main thread for a moment that the window needs.
  window.addEventListener("load", () => {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("service_worker.js").catch(() => {
      // Without it the page works as long as the network does.
    });
  });

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showStatus("Dieser Browser kann Tetraeder nicht ausführen: ihm fehlt WebAssembly.");
    return;
  }
  // The marks show in the browser's performance timeline where start-up
  // time goes (docs/performance.md).
  performance.mark("tetraeder-script");
  // The factory compiles the module from its bytes as it runs and gives the
  // program back (an exception if that fails); a promise of it where it
  // compiles in the background. Either way the window is built before the
  // first frame.
  let made;
  try {
    made = createTetraeder({ wasmBinary: tetraederModule() });
  } catch (error) {
    made = Promise.reject(error);
  }
  Promise.resolve(made).then((loaded) => {
    performance.mark("tetraeder-instantiated");
    program = loaded;
    // A start that fails has said why (showStartupFailure).
    callProgram(() => program.start(page));
  }, (error) => {
    if (!WebAssembly.validate(EXCEPTIONS_PROBE)) {
      showStatus("Dieser Browser kann Tetraeder nicht ausführen: sein WebAssembly ist zu alt.");
    } else {
      showStatus(`Tetraeder konnte nicht geladen werden (${error}). Bitte die Seite neu laden.`);
    }
  });
})();
