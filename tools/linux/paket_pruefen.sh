#!/bin/bash
# Checks the Debian package in a clean Debian 12 as a user's machine would get it: installs it
# with apt (which fetches the libraries it depends on), opens a tournament file with the program
# under a virtual X server (which makes its help pages in the user's folder), reads it with
# rundora-cli, and removes the package again, leaving no file of it behind. Needs root and the Debian mirror.
#   paket_pruefen.sh <rundora_*.deb> <tournament.rdx> [<chroot folder>]
# Without a chroot folder a fresh one is made with debootstrap (--variant=minbase bookworm).
set -eu

Paket=$(realpath "$1")
Turnier=$(realpath "$2")
Wurzel=${3:-$(mktemp -d /tmp/rundora_chroot.XXXXXX)}

if [ ! -x "$Wurzel/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$Wurzel" http://deb.debian.org/debian >/dev/null
fi
mount -t proc proc "$Wurzel/proc"
trap 'umount "$Wurzel/proc"' EXIT
cp /etc/resolv.conf "$Wurzel/etc/resolv.conf"
cp "$Paket" "$Wurzel/tmp/rundora.deb"
cp "$Turnier" "$Wurzel/tmp/turnier.rdx"

im_chroot() {
    chroot "$Wurzel" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}

im_chroot apt-get update -q >/dev/null
im_chroot env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    /tmp/rundora.deb xvfb xauth >/dev/null
im_chroot rundora-cli show /tmp/turnier.rdx >/dev/null
grep -q 'application/x-rundora' "$Wurzel/usr/share/mime/globs2" || { echo "FEHLER: Dateityp .rdx nicht eingetragen"; exit 1; }
# The program must still run after a few seconds with the file open, and end when told to.
im_chroot timeout -s TERM 8 xvfb-run -a /usr/bin/rundora /tmp/turnier.rdx && Status=0 || Status=$?
[ "$Status" = 124 ] || { echo "FEHLER: das Programm endete mit Status $Status statt weiterzulaufen"; exit 1; }
# At start it made the help pages from the installed sources, in the user's folder.
[ -f "$Wurzel/root/.config/Rundora/Hilfe/de/Rundora-Hilfe.html" ] ||
    { echo "FEHLER: keine Hilfeseiten im Ordner des Benutzers"; exit 1; }
im_chroot env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q rundora >/dev/null
Reste=$(im_chroot sh -c 'ls -d /usr/bin/rundora* /usr/share/rundora /usr/share/applications/rundora.desktop \
    /usr/share/mime/packages/rundora.xml 2>/dev/null' || true)
[ -z "$Reste" ] || { echo "FEHLER: nach dem Entfernen übrig: $Reste"; exit 1; }
echo "OK: installiert, gestartet, entfernt ($Wurzel)"
