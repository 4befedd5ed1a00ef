#!/bin/sh
# Runs one test executable in a fresh private home, so that no test sees
# another's settings, log files or temporary files:
#   RunTest.sh TEST_HOME TEST_EXE [ARGUMENTS...]
# The test's exit code is passed on as it is: 77 (the test cannot run here)
# reaches CTest, which shows it as a skip, and a crash shows as the signal.
set -eu
home=$1
shift
rm -rf "$home"
for d in home config data cache tmp runtime; do
    mkdir -p "$home/$d"
done
chmod 700 "$home/runtime"
export HOME="$home/home"
export XDG_CONFIG_HOME="$home/config"
export XDG_DATA_HOME="$home/data"
export XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime"
export TMPDIR="$home/tmp"
# No test reaches the desktop session it was started from (its secret store,
# its file manager); a test that needs a session bus starts its own.
unset DBUS_SESSION_BUS_ADDRESS
# Every request goes through the desktop's proxy when one is named: not the
# desktop's here, but the test kit's guard, which the test's main function
# names (tests/kit/OutsideRequestGuard.h), or one a test names itself (the
# route test).
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY all_proxy ALL_PROXY no_proxy NO_PROXY
# A signed-in client neither listens for transfer peers nor tries their
# direct paths on a fixed port: test programs run side by side.
export ZENTRO_P2P_PORT=0
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
exec "$@"
