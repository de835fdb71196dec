#!/bin/sh
# reprotest_sudo.sh ROOT: lets reprotest's sudo calls through in ROOT, a
# root that reprotest_deb.sh made for reprotest.
#
# reprotest 0.7.23 (Debian 12) names the host in every sudo call it makes
# for its user and host name variations ("sudo -h localhost ..."), to keep
# sudo from looking up a host name that the variation has just changed.
# Debian 12's sudo (1.9.13) refuses a host for anything but listing
# privileges ("a remote host may only be specified when listing
# privileges"), so the second build never starts. In such a root a sudo
# that drops that host goes first on reprotest's PATH (/usr/sbin comes
# before /usr/bin, in reprotest's own PATH and in sudo's secure_path) and
# hands the rest to the real sudo; the host named is this one anyway.
# Later versions of reprotest make no such call, and their roots are left
# as they are.
set -eu
root=$1
build_py=$root/usr/lib/python3/dist-packages/reprotest/build.py
grep -q "SUDO = \['sudo', '-h', 'localhost'\]" "$build_py" || exit 0
cat >"$root/usr/sbin/sudo" <<'SHIM'
#!/bin/sh
# reprotest's "sudo -h localhost ...": the same without the host.
if [ "${1:-}" = -h ] && [ "${2:-}" = localhost ]; then shift 2; fi
exec /usr/bin/sudo "$@"
SHIM
chmod 755 "$root/usr/sbin/sudo"
echo "reprotest_sudo.sh: sudo without reprotest's host name in $root/usr/sbin/sudo" >&2
