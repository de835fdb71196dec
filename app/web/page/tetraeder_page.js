// The page's side of the window: it builds the window from the form's facts
// (the program's, written into the page's script by the build), sends the window's events to the program
// (app/web/page_bindings.cpp) and does what the program asks of a page
// (app/web/page.h): show the window, open the error dialog, end. The build
// puts it last in the page's one script, after the program's glue and its
// module (app/web/write_page_script.js).

(function () {
  "use strict";
  const statusLine = document.getElementById("status");
  const windowArea = document.getElementById("window");
  // The polite live region that says the results to a screen reader.
  const announcement = document.getElementById("announcement");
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
  // The form's id of each control's element.
  const formIds = new Map();
  let closeButton = null;
  // The first control in the tab order, which takes the focus as the window
  // shows (autofocus).
  let firstControl = null;

  function showStatus(text) {
    statusLine.textContent = text;
    statusLine.classList.add("status-now");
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

  // A caption into `element` as the program splits it (app/web/page_json.h),
  // its access key underlined.
  function writeCaption(element, caption) {
    element.textContent = caption.before;
    if (caption.key === "") return;
    const key = document.createElement("span");
    key.className = "access-key";
    key.textContent = caption.key;
    element.append(key, caption.after);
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
      writeCaption(element, control.caption);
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
        writeCaption(text, control.caption);
        element.append(glyph, text);
        element.setAttribute("aria-keyshortcuts", `Alt+${control.caption.key.toUpperCase()}`);
      } else {
        writeCaption(element, control.caption);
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

  // The window's keys, its focus and the pointer's releases, as the
  // program's rules decide them (app/web/web_application.h): the page tells
  // the event and does what the answer names. The close button's access key
  // acts wherever the focus is, so the keys are the document's; the error
  // dialog's keys are its own (dialogRules).
  function windowEvents() {
    // The control's element that is `element` or holds it, or null.
    function controlOf(element) {
      for (let at = element; at && at !== windowArea; at = at.parentElement) {
        if (formIds.has(at)) return at;
      }
      return null;
    }
    // The event on `control` to the program (by the control's form id),
    // and its answer carried out.
    function forward(event, control, call) {
      if (ended) return;
      const answer = callProgram(() => call(formIds.get(control)));
      if (answer === undefined) return;
      if (answer !== "default" && event.type.startsWith("key")) event.preventDefault();
      if (answer === "select") control.select();
      else if (answer === "press") control.click();
      else if (answer === "pressClose") closeButton.click();
    }

    let pointerPress = false;
    // The release of a finger's tap, told at its click (below).
    let tapRelease = null;
    // Where the pointer's press went down, until its release.
    let pressedOn = null;
    windowArea.addEventListener("pointerdown", (event) => {
      // A tap that brought no click is over.
      tapRelease = null;
      pointerPress = true;
      pressedOn = event.target;
    }, true);
    windowArea.addEventListener("focusin", (event) => {
      const byPointerPress = pointerPress;
      pointerPress = false;
      forward(event, controlOf(event.target), (id) => program.focusEvent(id, true, byPointerPress));
    });
    windowArea.addEventListener("focusout", (event) => {
      forward(event, controlOf(event.target), (id) => program.focusEvent(id, false, false));
    });
    // The release belongs to the control the press went down on, over it or
    // not, as a window's mouse capture has it.
    // A finger's tap focuses the control only after it is lifted, and the
    // mouse events the browser makes of the tap then put the caret where
    // the finger was (Firefox): the tap's release is told once its click
    // has come, so that it meets the control focused, as a mouse's release
    // does.
    document.addEventListener("pointerup", (event) => {
      if (pressedOn === null) return;
      const pressed = controlOf(pressedOn);
      pressedOn = null;
      const inside = controlOf(event.target) === pressed;
      const release = () =>
        forward(event, pressed, (id) => program.pointerUp(id, inside, event.button === 0));
      if (event.pointerType === "touch" && inside) tapRelease = release;
      else release();
    });
    document.addEventListener("click", () => {
      const release = tapRelease;
      tapRelease = null;
      if (release) release();
    }, true);
    document.addEventListener("pointercancel", () => {
      pressedOn = null;
      tapRelease = null;
    });
    for (const type of ["keydown", "keyup"]) {
      document.addEventListener(type, (event) => {
        if (dialog.open || windowArea.hidden) return;
        forward(event, controlOf(event.target), (id) => program.keyEvent(id, event));
      });
    }
  }

  // The results, then their announcement as the program composed it. The
  // live region is emptied first: the same results again are a new text
  // that is read again, and an error, whose dialog speaks for itself,
  // leaves nothing to read.
  function berechne() {
    announcement.textContent = "";
    const results = callProgram(() => program.b_berechneClick(controls.get("e_eingabe").value));
    if (!results) return;
    controls.get("e_vol").value = results.vol;
    controls.get("e_seitenf").value = results.seitenf;
    controls.get("e_oberf").value = results.oberf;
    announcement.textContent = results.announcement;
  }

  function dialogRules(facts) {
    writeCaption(okButton, facts.okButton);
    writeCaption(cancelButton, facts.cancelButton);
    const okKey = facts.okButton.key.toLowerCase();
    okButton.setAttribute("aria-keyshortcuts", facts.okButton.key.toUpperCase());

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
      if ((event.key.toLowerCase() === okKey && !event.ctrlKey && !event.metaKey) ||
          (event.key === "Enter" && plain && document.activeElement !== cancelButton)) {
        event.preventDefault();
        answer(true);
      } else if (event.key === "Tab" && !event.altKey && !event.ctrlKey && !event.metaKey) {
        // Tab and Shift+Tab go round the two buttons, as in a message box
        // of the desktop: the browser would go on to the dialog itself
        // (WebKit) or to its own address bar (Firefox).
        event.preventDefault();
        (document.activeElement === okButton ? cancelButton : okButton).focus();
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
    createMainForm() {
      const facts = tetraederFormFacts();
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
          firstControl = element;
          first = false;
        }
        controls.set(control.name, element);
        formIds.set(element, control.id);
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
      windowEvents();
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
      // The focus handler selects the field's text as autofocus focuses it;
      // WebKit then puts the caret before the text, undoing the selection
      // (typing 10 would give 100). The animation frame's callbacks come
      // after autofocus and before the frame is drawn, with no key between:
      // the selection is made again there if that happened.
      requestAnimationFrame(() => {
        if (document.activeElement === firstControl && firstControl.value !== "" &&
            firstControl.selectionStart === 0 && firstControl.selectionEnd === 0) {
          firstControl.select();
        }
      });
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
  // takes the main thread for a moment that the window needs. The browser
  // asks the server for the worker on each visit, never its HTTP cache, so
  // a new version is found at once. The page does nothing when one
  // arrives: what is open stays as it is, and the next visit shows it.
  window.addEventListener("load", () => {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register("service_worker.js", { updateViaCache: "none" }).catch(() => {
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
