# shellcheck shell=bash
# The accessibility bus of a test's own D-Bus session (the test runs in
# dbus-run-session), started and switched on as a screen reader does it.
# Sourced after scripts/lib/x11.sh (uses work, guard and fail) once
# start_session has run; needs dbus-send and at-spi2-core.
# shellcheck disable=SC2154 # work and guard come from x11.sh

# start_accessibility_bus [STATUS...]: a runtime folder and a settings
# folder of the test's own (XDG_RUNTIME_DIR, XDG_CONFIG_HOME), for the
# test's processes and for the services D-Bus starts: the bus launcher puts
# its socket into the runtime folder (two tests at the same time would
# otherwise share one path, and the second bus would take the first one's
# socket), and the desktop settings a screen reader switches on (dconf)
# stay the test's. Asking for the bus's address then starts it (D-Bus
# activation of at-spi-bus-launcher) and returns once it runs; IsEnabled,
# and each STATUS named (ScreenReaderEnabled), are switched on.
# shellcheck disable=SC2120 # the statuses are optional
start_accessibility_bus() {
  mkdir -p "$work/runtime" "$work/config"
  chmod 700 "$work/runtime"
  export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
  timeout "$guard" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.UpdateActivationEnvironment \
    dict:string:string:XDG_RUNTIME_DIR,"$XDG_RUNTIME_DIR",XDG_CONFIG_HOME,"$XDG_CONFIG_HOME" \
    >/dev/null || fail "cannot hand the test's folders to the D-Bus session"
  accessibility_bus org.a11y.Bus.GetAddress >"$work/bus" 2>&1 ||
    fail "no accessibility bus: $(cat "$work/bus")"
  local status
  for status in IsEnabled "$@"; do
    accessibility_bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
      string:"$status" variant:boolean:true >/dev/null || fail "cannot switch $status on"
  done
}

# accessibility_bus METHOD [ARG...]: a call to the bus launcher.
accessibility_bus() {
  timeout "$guard" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"
}
