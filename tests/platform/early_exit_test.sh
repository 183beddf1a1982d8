#!/bin/sh
# The application ends cleanly however soon after its first frame it is
# closed, while the network library opens beside its loop.
#   early_exit_test.sh PROBE
set -u
probe=$1
export QT_QPA_PLATFORM=offscreen
failed=0
# Every delay from 0 to 23 ms after the first frame, twice: the opening
# takes some 10 to 40 ms, so that most runs end in one part of it or another.
for round in 1 2; do
  for delay in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23; do
    "$probe" "$delay" >/dev/null 2>&1
    status=$?
    if [ $status -ne 0 ]; then
      echo "FAIL: ended $delay ms after the first frame with status $status"
      failed=1
    fi
  done
done
[ $failed -eq 0 ] && echo "PASS"
exit $failed
