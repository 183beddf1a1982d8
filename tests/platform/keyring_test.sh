#!/bin/sh
# Protected storage against a real keyring, and without one.
#   keyring_test.sh PROBE
# With a keyring (a private session bus and an unlocked keyring daemon), a
# secret survives from one run to the next and is gone once deleted. With no
# session bus at all, a secret is readable in the run that stored it, not in
# the next, and no file under the data root or the home holds it.
set -u
probe=$1
for tool in dbus-run-session gnome-keyring-daemon; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/run" "$work/data"
chmod 700 "$work/run"
# A home of its own: the keyring's files and any settings land here alone.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=offscreen
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Text that appears nowhere else, so that a search for it finds only a leak.
secret="pin-$$-$(date +%s)-kept-secret"

export PROBE="$probe" DATA="$work/data" SECRET="$secret"
dbus-run-session -- sh -c '
  printf %s "unlock-password" | gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 10
  "$PROBE" "$DATA" store pin "$SECRET" || exit 11
  "$PROBE" "$DATA" read pin "$SECRET" || exit 12
  # The keyring keeps its own files encrypted: the secret is in none in the clear.
  grep -r -F -q -e "$SECRET" "$HOME" "$DATA" && exit 13
  "$PROBE" "$DATA" delete pin || exit 14
  "$PROBE" "$DATA" absent pin || exit 15
  exit 0
' 2>"$work/keyring.log"
status=$?
case $status in
  0) ;;
  10) fail "the keyring daemon did not start" ;;
  11) fail "storing in the keyring failed" ;;
  12) fail "a stored secret was not read back by the next run" ;;
  13) fail "the secret was found in a file in the clear" ;;
  14) fail "deleting from the keyring failed" ;;
  15) fail "a deleted secret was still found" ;;
  *) fail "the keyring session ended with status $status" ;;
esac
[ $status -eq 0 ] || cat "$work/keyring.log"

# No session bus: the keyring cannot be reached at all.
rm -rf "$work/data" && mkdir -p "$work/data"
"$probe" "$work/data" roundtrip pin "$secret" || fail "without a keyring the secret was not kept for the run"
"$probe" "$work/data" absent pin || fail "without a keyring the secret outlived its run"
if grep -r -F -l -e "$secret" "$work/data" "$HOME"; then fail "without a keyring the secret reached a file"; fi

[ $failed -eq 0 ] && echo "PASS"
exit $failed
