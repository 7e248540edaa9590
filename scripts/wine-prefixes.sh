# What the Wine session (scripts/wine-session.sh) and the program runner
# (cmake/wine-run.sh) share, sourced by both (bash): making a prefix,
# copying a prepared one, starting displays and wineservers, and stopping
# exactly what was started (stop_started, for the caller's EXIT trap).
# The caller exports WINEDEBUG, WINEDLLOVERRIDES and, where the machine runs
# no 32-bit programs, the PATH of the session's 64-bit loader.

wine_prefixes_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The size of a virtual display, and of the virtual desktop on it.
screen=1024x768

started_displays=()
started_servers=()
made_copies=()
stop_started() {
    local prefix pid copy
    for prefix in "${started_servers[@]}"; do
        WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1
        WINEPREFIX="$prefix" wineserver -w >/dev/null 2>&1
    done
    for pid in "${started_displays[@]}"; do
        kill "$pid" >/dev/null 2>&1 && wait "$pid" 2>/dev/null
    done
    for copy in "${made_copies[@]}"; do
        rm -rf "$copy"
    done
}

# A display of our own in display_name: the server ($1 and its arguments)
# picks a free number and tells it once it serves, so that displays
# started at the same moment never share one. Empty where it did not start.
serve_display() {
    local number_file
    number_file=$(mktemp)
    "$@" -displayfd 3 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    started_displays+=($!)
    for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
    display_name=""
    [ -s "$number_file" ] && display_name=":$(head -n 1 "$number_file")"
    rm -f "$number_file"
}

# A virtual display with one screen, in display_name.
start_display() {
    serve_display Xvfb -screen 0 "${screen}x24"
}

# Two monitors (tests/monitors/xorg.conf) from Xorg's dummy video driver,
# in display_name, its log in $1; empty where Xorg cannot start (it needs
# root). The work areas are narrower than the monitors (a taskbar's strip
# at the foot of the first, one at the top of the second), as Wine reads
# them from the root window when its server starts.
start_monitors_display() {
    local xorg=/usr/lib/xorg/Xorg
    display_name=""
    [ -x "$xorg" ] && [ "$(id -u)" -eq 0 ] || return 0
    serve_display "$xorg" -config "$wine_prefixes_top/tests/monitors/xorg.conf" -logfile "$1" \
        -noreset -novtswitch -sharevts
    [ -z "$display_name" ] || DISPLAY=$display_name xprop -root -f _GTK_WORKAREAS_D0 32c \
        -set _GTK_WORKAREAS_D0 '0,0,1280,984, 1280,30,1024,738'
}

# Whether Xorg can serve the two monitors' display here at all.
monitors_display_possible() {
    [ -x /usr/lib/xorg/Xorg ] && [ "$(id -u)" -eq 0 ]
}

# A program that faults ends at once, as where no debugger is installed:
# Wine's default, winedbg --auto, would hold it until someone closed it. An
# empty command starts none; every prefix that still names winedbg, new or
# old, gets it.
no_crash_debugger() {
    local prefix=$1 arch=$2 display=$3 views=32
    grep -q '^"Debugger"="winedbg' "$prefix/system.reg" 2>/dev/null || return 0
    [ "$arch" = win64 ] && views="32 64"
    for view in $views; do
        WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display wine reg add \
            'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d "" /f /reg:$view \
            </dev/null >/dev/null 2>&1
    done
}

# Wine's own fonts (Marlett draws the caption buttons) where its programs
# look for them.
wine_fonts() {
    local fonts="$1/drive_c/windows/Fonts" font
    for font in /usr/share/wine/fonts/*.ttf; do
        [ -e "$font" ] && [ ! -e "$fonts/${font##*/}" ] && cp "$font" "$fonts/"
    done
}

# Creates a prefix, its wineserver stopped again at the end. A fourth
# argument "monitors" leaves out the virtual desktop.
make_prefix() {
    local prefix=$1 arch=$2 display=$3 desktop=${4:-virtual}
    mkdir -p "$prefix"
    WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display wineboot -i >/dev/null 2>&1
    # Every program of the prefix runs in one virtual desktop, where
    # foreground changes and synthesized input behave as on Windows.
    if [ "$desktop" = virtual ]; then
        WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display \
            wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display \
            wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$screen" /f >/dev/null 2>&1
    fi
    wine_fonts "$prefix"
    no_crash_debugger "$prefix" "$arch" "$display"
    WINEPREFIX="$prefix" wineserver -w
}

# Starts the prefix's wineserver and Wine's own background processes
# (services, the desktop), outside the command's pipes, so that a program
# started next finds them running.
start_server() {
    local prefix=$1 arch=$2 display=$3
    WINEPREFIX="$prefix" wineserver -p </dev/null >/dev/null 2>&1
    started_servers+=("$prefix")
    WINEPREFIX="$prefix" WINEARCH=$arch DISPLAY=$display wine cmd.exe /c exit </dev/null >/dev/null 2>&1
}

# Whether a prepared prefix was made by the Wine installed now. A prefix of
# another Wine is brought up to date at its first start, and that update
# rewrites Wine's libraries in place: in a copy, the prepared prefix's too.
prefix_current() {
    local inf=/usr/share/wine/wine.inf
    [ -f "$1/system.reg" ] || return 1
    [ -f "$inf" ] || return 0
    [ "$(head -c 64 "$1/.update-timestamp" 2>/dev/null | tr -dc 0-9)" = "$(stat -c %Y "$inf")" ]
}

# Makes a prefix to copy, once: built beside its place and moved there only
# when complete, so that an interrupted run never leaves half of one.
prepare_prefix() {
    local prefix=$1 arch=$2 display=$3 desktop=${4:-virtual}
    prefix_current "$prefix" && return 0
    rm -rf "$prefix" "$prefix.new"
    make_prefix "$prefix.new" "$arch" "$display" "$desktop" && mv "$prefix.new" "$prefix"
}

# Copies the prepared prefix $1 into the new folder $2. Wine's libraries,
# programs and data files, which it only ever maps (nearly all of a
# prefix's size), are hard links; every other file (the registry, .ini
# files, whatever Wine or a program may rewrite in place) is a copy of its
# own.
copy_prefix() {
    local from=$1 to=$2
    mkdir -p "$to" || return
    (cd "$from" && find . -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' \
        -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.ax' -o -iname '*.tlb' -o -iname '*.nls' \
        -o -iname '*.ttf' -o -iname '*.ds' -o -iname '*.com' -o -iname '*.msstyles' \) -print0) |
        tar -C "$from" --null -T - -cf - | tar -C "$to" -xf - &&
        cp -a --link --no-clobber "$from/." "$to/"
}

# How many programs run at once: half as many as the machine has cores
# (two on two cores, one on one), and no more than its free memory holds at
# kib_per_program each (a program's wineserver, Wine's background
# processes, its helpers and its display take about 200 MiB). A program
# keeps about two cores busy at its peaks, Wine's start-up above all, and
# Wine programs that start side by side cost each other processor time:
# more of them than that spend more of it for no shorter a run.
programs_at_once() {
    local kib_per_program=$((512 * 1024)) cores free programs
    cores=$(nproc)
    programs=$((cores / 2))
    [ "$programs" -ge 2 ] || programs=2
    [ "$programs" -le "$cores" ] || programs=$cores
    free=$(awk '/^MemAvailable:/ { print $2 }' /proc/meminfo)
    if [ -n "$free" ] && [ $((free / kib_per_program)) -lt "$programs" ]; then
        programs=$((free / kib_per_program))
    fi
    [ "$programs" -ge 1 ] || programs=1
    echo "$programs"
}
