#!/usr/bin/env bash
# Runs a Windows test program under wine at another dpi setting, in a wine prefix of its own (made
# on the first run), so that the other tests keep 96 dpi:
#   run_at_dpi.sh DPI PREFIX PROGRAM [ARGUMENTS...]
# The program finds the setting it was given in ORTAN_TEST_DPI.
set -euo pipefail
dpi=$1
export WINEPREFIX=$2
# wine's server leaves a folder in TMPDIR: the prefix's own.
export TMPDIR=$WINEPREFIX-tmp
mkdir -p -m 700 "$TMPDIR"
shift 2
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C.UTF-8 ORTAN_TEST_DPI="$dpi"
wine=/usr/lib/wine/wine64
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init >/dev/null 2>&1
fi
# Wine takes the setting from the user's desktop settings when a program starts.
"$wine" reg add 'HKEY_CURRENT_USER\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
  >/dev/null 2>&1
exec "$wine" "$@"
