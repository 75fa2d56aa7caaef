# Sourced: prepares Wine for the tests and the program. Sets WINEPREFIX inside the build
# tree, starts a virtual X display when there is none (or when asked to with
# DURUD_VIRTUAL_DISPLAY=1) and keeps one wineserver running. Call wine_session_end at exit.

wine_session_begin() {
    local prefix=$1
    export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEARCH=win64
    DURUD_XVFB_PID=""
    if [[ -z "${DISPLAY:-}" || "${DURUD_VIRTUAL_DISPLAY:-0}" == 1 ]]; then
        local display_number=$((90 + RANDOM % 100))
        while [[ -e /tmp/.X11-unix/X$display_number || -e /tmp/.X$display_number-lock ]]; do
            display_number=$((display_number + 1))
        done
        Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        DURUD_XVFB_PID=$!
        export DISPLAY=":$display_number"
        local tries=0
        until xdpyinfo >/dev/null 2>&1; do
            tries=$((tries + 1))
            if ((tries > 100)); then
                echo "The virtual display did not start." >&2
                return 1
            fi
            sleep 0.1
        done
    fi
    if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
        echo "Preparing the Wine environment in $WINEPREFIX (once) ..."
        mkdir -p "$WINEPREFIX"
        wineboot -i >"$WINEPREFIX.log" 2>&1 || true
        wineserver -w
        mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
        # Without a window manager, managed windows make every close take seconds.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f \
            >>"$WINEPREFIX.log" 2>&1
        # Wine has no "MS Sans Serif" of its own; Tahoma keeps the dialogs' proportions
        # close to Windows.
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /t REG_SZ \
            /d Tahoma /f >>"$WINEPREFIX.log" 2>&1
        wineserver -w
    fi
    # One persistent wineserver, and Wine's own background services started now, with their
    # output going to a file: started by the first test instead, they would inherit its
    # output pipe and CTest would wait for them until the test times out.
    wineserver -p >>"$WINEPREFIX.log" 2>&1
    wine cmd.exe /c exit 0 >>"$WINEPREFIX.log" 2>&1 </dev/null
}

wine_session_end() {
    wineserver -k >/dev/null 2>&1 || true
    if [[ -n "${DURUD_XVFB_PID:-}" ]]; then
        kill "$DURUD_XVFB_PID" 2>/dev/null || true
        wait "$DURUD_XVFB_PID" 2>/dev/null || true
    fi
}
