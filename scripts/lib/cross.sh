# SPDX-License-Identifier: MIT
# What scripts/windows and scripts/web do alike, sourced by both: the cache of their static Qt, Debian's qt6-base
# source fetched and built into it once, its licences, and the program built against it. Each script sets its own
# Qt options, toolchain and key before it asks for the Qt: the cached Qt is named by a hash of the key's text alone,
# never of these scripts, so that a change here that leaves the key alone keeps the Qt that is built.
# Reads `top` and `jobs`; the script sets `qt_options` and `key_text`, qt_source and cross_qt_entry the rest.

# cross_cache NAME VARIABLE: the cache's folder, made: $VARIABLE if set, else /var/cache/NAME for root, else
# ${XDG_CACHE_HOME:-~/.cache}/NAME.
cross_cache() {
    local cache
    if [[ -n "${!2:-}" ]]; then
        cache=${!2}
    elif [[ $(id -u) -eq 0 ]]; then
        cache=/var/cache/$1
    else
        cache=${XDG_CACHE_HOME:-$HOME/.cache}/$1
    fi
    mkdir -p "$cache"
    echo "$cache"
}

# debian_mirror: the mirror this machine's apt reads Debian from, unless POLYOBMEN_DEBIAN_MIRROR names another.
debian_mirror() {
    local mirror=${POLYOBMEN_DEBIAN_MIRROR:-$(grep -rhoE 'https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list \
        /etc/apt/sources.list.d/ 2>/dev/null | head -n1 | tr -d ' ' || true)}
    mirror=${mirror:-http://deb.debian.org/debian}
    echo "${mirror%/}"
}

# qt_source: sets qt_version and release, the source to build. The source is the very version whose host tools
# (moc, rcc, uic) qt6-base-dev installed, so that they match; its release is this machine's (bookworm, trixie).
qt_source() {
    qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    release=$(. /etc/os-release && echo "$VERSION_CODENAME")
}

# cross_key_text PACKAGE...: the part of a cache's key that both Qts share: the source's version, the versions of
# the toolchain's packages named and of the host tools and CMake, and the options. Debian's versions name their
# release (6.4.2+dfsg-10 is Debian 12's, 6.8.2+dfsg-9+deb13u2 Debian 13's), so a cache shared by both never hands
# one the other's Qt. The repository's path is not in it, so every clone shares one Qt.
cross_key_text() {
    echo "qt6-base $qt_version"
    dpkg-query -W -f='${Package} ${Version}\n' "$@" qt6-base-dev-tools cmake
    printf '%s\n' "${qt_options[@]}"
}

# cross_qt_entry CACHE: names the cached Qt by its key: qt_entry, and qt, its prefix.
cross_qt_entry() {
    local key
    key=$(sha256sum <<<"$key_text" | cut -c1-16)
    qt_entry="$1/qt6-base-${qt_version//[:+~]/_}-$key"
    qt="$qt_entry/prefix"
}

# private_apt DIR: apt_options, the options that have apt read the source list DIR/sources.list alone and keep its
# state in DIR: the system's apt configuration is never touched.
private_apt() {
    mkdir -p "$1/lists/partial" "$1/cache/archives/partial" "$1/sources.list.d"
    apt_options=(-o "Dir::Etc::sourcelist=$1/sources.list" -o "Dir::Etc::sourceparts=$1/sources.list.d"
        -o "Dir::State::Lists=$1/lists" -o "Dir::Cache=$1/cache" -o "Dir::Cache::archives=$1/cache/archives"
        -o "APT::Sandbox::User=root")
}

fetch_source() { # fetch_source DIR: Debian's qt6-base source of $qt_version, unpacked in DIR/qtbase
    local apt="$1/apt" mirror
    mirror=$(debian_mirror)
    private_apt "$apt"
    local signed="[signed-by=/usr/share/keyrings/debian-archive-keyring.gpg]"
    {
        echo "deb-src $signed $mirror $release main"
        echo "deb-src $signed $mirror $release-updates main"
        echo "deb-src $signed ${mirror%/debian}/debian-security $release-security main"
    } >"$apt/sources.list"
    apt-get "${apt_options[@]}" update
    (cd "$1" && apt-get "${apt_options[@]}" source "qt6-base=$qt_version")
    local unpacked
    unpacked=$(find "$1" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    [[ -n "$unpacked" ]] || { echo "$0: apt-get source left no qt6-base-* folder" >&2; exit 1; }
    mv "$unpacked" "$1/qtbase"
}

# collect_licences QTBASE DEST: Qt's licences, Debian's record of its copyrights, and every attribution of
# third-party code in the source with the licence files beside it, for what is handed on with the program.
collect_licences() {
    mkdir -p "$2/attributions"
    cp "$1/LICENSES/LGPL-3.0-only.txt" "$1/LICENSES/GPL-3.0-only.txt" "$2/"
    cp "$1/debian/copyright" "$2/debian-copyright"
    local json
    (cd "$1" && find src -name qt_attribution.json -not -path '*/tests/*') | while read -r json; do
        (cd "$1" && find "$(dirname "$json")" -maxdepth 1 -type f \( -name qt_attribution.json -o \
            -iname 'LICENSE*' -o -iname 'LICENCE*' -o -iname 'COPYING*' -o -iname '*_LICENSE*' \) -exec cp --parents -t "$2/attributions" {} +)
    done
    touch "$2/complete"
}

# build_qt PLATFORM TOOLCHAIN [PREPARE]: fetches the source, has the command PREPARE (if any) change it in the
# folder it is given, builds and installs Qt for PLATFORM with the CMake toolchain file TOOLCHAIN, and moves it
# with its licences, its key and its log into $qt_entry: a cut-short build leaves only $qt_entry.work, made again.
build_qt() {
    local work="$qt_entry.work"
    rm -rf "$work" "$qt_entry"
    mkdir -p "$work"
    echo "Fetching Debian's qt6-base $qt_version source ..."
    fetch_source "$work" >"$work/fetch.log" 2>&1 || { cat "$work/fetch.log" >&2; exit 1; }
    [[ -z "${3:-}" ]] || "$3" "$work"
    echo "Building static Qt $qt_version for $1 in $work ($jobs jobs; a quarter of an hour or so) ..."
    local start=$SECONDS
    local times="$work/time.txt"
    # Qt's configure step finds the host tools under QT_HOST_PATH; its cross-build CMake files use them.
    {
        cmake -S "$work/qtbase" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$2" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$work/prefix" "${qt_options[@]}" &&
            /usr/bin/time -f '%e s wall, %U s user, %S s system' -o "$times" \
                cmake --build "$work/build" --parallel "$jobs" &&
            cmake --install "$work/build"
    } >"$work/build.log" 2>&1 || {
        tail -n 60 "$work/build.log" >&2
        echo "$0: the Qt build failed; the whole log is $work/build.log" >&2
        exit 1
    }
    collect_licences "$work/qtbase" "$work/licences"
    {
        echo "$key_text"
        echo "built $(date -u +%FT%TZ) with $jobs jobs on $(nproc) CPUs: $(cat "$times"), $((SECONDS - start)) s in all"
    } >"$work/KEY"
    mkdir -p "$qt_entry"
    mv "$work/prefix" "$work/licences" "$work/KEY" "$work/build.log" "$qt_entry/"
    rm -rf "$work"
    echo "Qt is in $qt (built in $((SECONDS - start)) s: $(tail -n1 "$qt_entry/KEY"))"
}

# cross_qt PLATFORM TOOLCHAIN [PREPARE]: the cached Qt, built first where it is missing (see build_qt).
cross_qt() {
    if [[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" && -f "$qt_entry/KEY" ]]; then
        echo "Using the cached Qt in $qt"
        # A Qt cached before its licences were collected this way gets them from its source, without a rebuild.
        if [[ ! -f "$qt_entry/licences/complete" ]]; then
            rm -rf "$qt_entry.licences"
            mkdir -p "$qt_entry.licences"
            fetch_source "$qt_entry.licences" >"$qt_entry.licences/fetch.log" 2>&1 ||
                { cat "$qt_entry.licences/fetch.log" >&2; exit 1; }
            rm -rf "$qt_entry/licences"
            collect_licences "$qt_entry.licences/qtbase" "$qt_entry/licences"
            rm -rf "$qt_entry.licences"
        fi
    else
        build_qt "$@"
    fi
}

# build_program BUILD LOG CHAINLOAD CMAKE-OPTION...: the program configured and built in BUILD against the cached
# Qt, with CHAINLOAD as the toolchain under Qt's; the log in LOG, whose end is shown where the build fails. Sets
# `version`, the program's own.
build_program() {
    local build=$1 log=$2 chainload=$3
    shift 3
    {
        cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" \
            -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$chainload" &&
            cmake --build "$build" --parallel "$jobs"
    } >"$log" 2>&1 || {
        tail -n 60 "$log" >&2
        echo "$0: the build failed; the whole log is $log" >&2
        exit 1
    }
    version=$(program_version "$build")
}

# program_version BUILD: the program's version, as CMake configured it in BUILD.
program_version() {
    sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$1/CMakeCache.txt"
}

# copy_qt_licences DEST: the licences of what every cross-built program carries beside its own: its fonts'
# (Tahoma from Wine under the LGPL 2.1, Liberation Mono under the OFL, whose text the copyright file holds)
# and Qt's, linked in statically under the LGPL 3, which builds on the GPL 3.
copy_qt_licences() {
    cp "$top/data/copyright" "$1/copyright.txt"
    cp /usr/share/common-licenses/LGPL-2.1 "$1/LGPL-2.1.txt"
    cp "$qt_entry/licences/LGPL-3.0-only.txt" "$1/Qt-LGPL-3.0.txt"
    cp "$qt_entry/licences/GPL-3.0-only.txt" "$1/GPL-3.0.txt"
    cp "$qt_entry/licences/debian-copyright" "$1/Qt-copyright.txt"
}

# source_epoch: the time every packed file gets, so that the same sources make the same archive: SOURCE_DATE_EPOCH,
# else the last commit's, else now.
source_epoch() {
    echo "${SOURCE_DATE_EPOCH:-$(git -C "$top" log -1 --format=%ct 2>/dev/null || date +%s)}"
}
