// Resource identifiers of durud32: dialog templates, string table, icons and
// the controls of the three dialogs. Only #defines, so that both the C++
// sources and windres can include this file.
#ifndef DURUD32_RESOURCE_H
#define DURUD32_RESOURCE_H

// Dialog templates
#define IDD_ABOUTBOX 100       // info box "Info über VEK-Shell für Win32"
#define IDD_DURUD32_DIALOG 102 // main dialog "VEK-Shell für Win32"
#define IDD_FORMAT_CONFIG                                                                          \
    129 // "Format-Konfiguration" (same number as
        // IDI_MAKER, but a different resource type)

// String table
#define IDS_ABOUTBOX 101 // system-menu item "Inf&o über VEK-Shell für Win32 …"

// Icons
#define IDR_MAINFRAME 128 // application icon
#define IDI_MAKER 129     // maker's logo in the info box

// The main window's menu bar and its shortcuts
#define IDR_MAIN_MENU 130
#define IDR_MAIN_SHORTCUTS 131
#define IDR_MAIN_MENU_EN 132 // the English template's own menu: the system loads it by name

// Menu commands without a button of their own; the others carry their button's id
#define IDM_RUN_STOP            3001    // "VEK abbrechen"
#define IDM_COPY_COMMAND        3002    // "Befehlszeile kopieren"
#define IDM_SAVE_BATCH          3003    // "Als Batchdatei speichern..."
#define IDM_OPEN_FOLDER         3004    // "Zielordner öffnen"
#define IDM_RECENT_EMPTY        3009    // "(leer)", greyed
#define IDM_RECENT_FIRST        3010    // the sources used last: 3010 to 3019
#define IDM_RUN_WATCH           3005    // "Bei Änderung neu umwandeln", a check item
#define IDM_OUTPUT_IN_WINDOW    3006    // "Ausgabe im Fenster", a check item
#define IDM_LANGUAGE_GERMAN     3020    // "Sprache" > "Deutsch", a radio item
#define IDM_LANGUAGE_ENGLISH    3021    // "Sprache" > "English"

// System-menu command of the info item (low four bits must stay zero)
#define IDM_INFOBOX 0x0010

// Main dialog: the four file lines
#define IDC_SOURCE 1000        // Quelle
#define IDC_BROWSE_SOURCE 1001 // "..." of the source line
#define IDC_DESTINATION 1002   // Ziel
#define IDC_PARAMFILE 1003     // Parameter (read-only)
#define IDC_FINALFILE 1004     // Ergebnis (read-only)
#define IDC_EXEC_SOURCE 1005   // runs the converter; default button
#define IDC_EDIT_SOURCE 1006
#define IDC_EXEC_DEST 1046
#define IDC_EDIT_DEST 1047
#define IDC_EXEC_PARAM 1048
#define IDC_EDIT_PARAM 1049
#define IDC_EXEC_FINAL 1050
#define IDC_EDIT_FINAL 1051
#define IDC_BROWSE_DEST 1052 // "..." of the destination line

// Main dialog: format radio buttons. The radio group is numbered by template
// order (ASCII, WinHelp, HTML, HTML Help, RTF, ...), not by these numbers.
#define IDC_FMT_ASCII 1007
#define IDC_FMT_WINHELP 1008
#define IDC_FMT_RTF 1009
#define IDC_FMT_HTML 1010
#define IDC_FMT_LATEX 1011
#define IDC_FMT_TEXINFO 1012
#define IDC_FMT_MANPAGE 1013
#define IDC_FMT_STGUIDE 1014
#define IDC_FMT_PUREC 1015
#define IDC_FMT_TVISION 1016
#define IDC_FMT_LINUXDOC 1017
#define IDC_FMT_QUICKVIEW 1018
#define IDC_FMT_DRC 1019
#define IDC_FMT_IPF 1020
#define IDC_FMT_LYX 1021
#define IDC_FMT_NROFF 1022
#define IDC_FMT_C 1023
#define IDC_FMT_PASCAL 1024
#define IDC_FMT_HTMLHELP 1057
#define IDC_CONFIGURE 1101 // "Konfiguration..."

// Main dialog: side files and options
#define IDC_USE_LOG 1025      // check box left of "Logfile"
#define IDC_USE_HYP 1026      // check box left of "Hypfile"
#define IDC_USE_TREE 1027     // check box left of "Treefile"
#define IDC_VIEW_LOG 1028     // "Logfile"
#define IDC_VIEW_HYP 1029     // "Hypfile"
#define IDC_VIEW_TREE 1030    // "Treefile"
#define IDC_USE_TEST 1031     // "Testmodus"
#define IDC_USE_VERBOSE 1032  // "Statusinfo"
#define IDC_USE_DIR 1033      // "Verzeichnis"
#define IDC_USE_HOLD 1053     // "Tastendruck"
#define IDC_USE_WARNINGS 1056 // "Warnmeldungen"

// Main dialog: the six "-D" symbol rows, top to bottom (the numbers are not in
// row order)
#define IDC_USE_SYMBOL1 1034
#define IDC_SYMBOL1 1035
#define IDC_USE_SYMBOL2 1037
#define IDC_SYMBOL2 1038
#define IDC_USE_SYMBOL3 1040
#define IDC_SYMBOL3 1039
#define IDC_USE_SYMBOL4 1036
#define IDC_SYMBOL4 1043
#define IDC_USE_SYMBOL5 1041
#define IDC_SYMBOL5 1044
#define IDC_USE_SYMBOL6 1042
#define IDC_SYMBOL6 1045

// Main dialog: bottom row ("Beenden" is IDCANCEL)
#define IDC_INFO 1054        // "&Info"
#define IDC_HELP_BUTTON 1055 // "&Hilfe" (also in the format dialog)

// Format configuration dialog
#define IDC_ROLE_DEST 1095  // "Zieldatei"
#define IDC_ROLE_PARAM 1096 // "Parameterdatei"
#define IDC_ROLE_FINAL 1097 // "Ergebnisdatei"
#define IDC_SUFFIX 1098     // "Endung:" field, at most 17 characters
#define IDC_LOWER 1099      // "Dateiname kleingeschrieben"
#define IDC_UNIX 1100       // "Unix-Pfad für Anwendung"

// The window of the converter's output
#define IDD_OUTPUT              132
#define IDC_OUTPUT_TEXT         1200
#define IDC_OUTPUT_STATUS       1201
#define IDC_OUTPUT_COPY         1202
#define IDC_OUTPUT_SAVE         1203
#define IDC_OUTPUT_STOP         1204

// Info box
#define IDC_INFO_VERSION 1102 // version line, set when the box opens

#endif // DURUD32_RESOURCE_H
