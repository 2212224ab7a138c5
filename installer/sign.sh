#!/usr/bin/env bash
# Signs a Windows executable in place with osslsigncode (Authenticode,
# SHA-256), for the release: Vintra.exe and CloseRunning.exe before the
# installer and the zip take them, the uninstaller before the installer
# embeds it (!uninstfinalize), the installer last (!finalize).
#
#   installer/sign.sh PKCS12 PASSWORD_FILE SIGNING_TIME TIMESTAMP_URL FILE
#
# SIGNING_TIME (Unix time) is written as the signature's signing time, so
# that the same tree and the same certificate give the same bytes.
# TIMESTAMP_URL "none" asks no timestamp server (whose countersignature could
# not be the same twice).
set -euo pipefail

if [ $# -ne 5 ]; then
  echo "usage: $0 PKCS12 PASSWORD_FILE SIGNING_TIME TIMESTAMP_URL FILE" >&2
  exit 2
fi
pkcs12=$1 password_file=$2 signing_time=$3 timestamp_url=$4 file=$5

arguments=(sign -pkcs12 "$pkcs12" -readpass "$password_file" -h sha256 -n "Vintra Light"
           -time "$signing_time" -in "$file" -out "$file.signed")
[ "$timestamp_url" != none ] && arguments+=(-ts "$timestamp_url")
rm -f "$file.signed"
osslsigncode "${arguments[@]}" >/dev/null
mv -f "$file.signed" "$file"
