// Writes the web edition's page from the windows' designs: index.html with
// every window's controls, and layout.css with their places. The page is
// drawn from these alone, before its script and module arrive.
#include "forms/AuthorTexts.h"
#include "forms/Session.h"
#include "web/page/PageWindow.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

// Only the site's own files; WebAssembly compiles without eval.
constexpr char kSecurityPolicy[] =
    "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; font-src 'self'; "
    "img-src 'self'; connect-src 'self'; manifest-src 'self'; worker-src 'self'; base-uri 'none'; "
    "form-action 'none'";

constexpr char kHead[] = R"(<!DOCTYPE html>
<html lang="cs">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta http-equiv="Content-Security-Policy" content="%POLICY%">
<meta name="color-scheme" content="light">
<meta name="runovnik-build" content="">
<title>Runovník</title>
<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icon.svg" type="image/svg+xml">
<link rel="modulepreload" href="runovnik.js">
<link rel="preload" href="runovnik.wasm" as="fetch" type="application/wasm" crossorigin>
<link rel="stylesheet" href="style.css">
<link rel="stylesheet" href="layout.css">
<script type="module" src="app.js"></script>
</head>
<body>
)";

// What the page says of its own start and of a new build, before the windows
// so that it is seen first. A start that fails says why and offers to try
// again; the reasons wait in templates until the script picks one.
constexpr char kNotices[] = R"(<noscript><div class="notice"><p>Runovník potřebuje JavaScript. Zapněte ho v prohlížeči a načtěte stránku znovu.</p></div></noscript>
<div id="StartFailure" class="notice" hidden>
<p id="StartFailure-text" role="alert"></p>
<button type="button" id="StartFailure-retry" class="button">Zkusit znovu</button>
</div>
<template id="StartFailure-module">Runovník se nepodařilo spustit: prohlížeč nenačetl nebo nespustil jeho výpočty. Zkuste to znovu, případně po připojení k síti.</template>
<template id="StartFailure-webassembly">Runovník se nepodařilo spustit: tento prohlížeč neumí WebAssembly, ve kterém Runovník počítá. Otevřete ho v novějším prohlížeči.</template>
<template id="StartFailure-dialog">Runovník se nepodařilo spustit: tento prohlížeč neumí otevírat jeho okna (dialogy). Otevřete ho v novějším prohlížeči.</template>
<template id="StartFailure-window">Okno se nepodařilo otevřít. Zkuste to znovu, nebo stránku načtěte znovu.</template>
<div id="UpdateNotice" class="notice" role="status" hidden>
<p>Je k dispozici nová verze.</p>
<button type="button" id="UpdateNotice-reload" class="button">Načíst ji</button>
</div>
)";

// The application's error display: the message exactly as the rule gave it.
constexpr char kTail[] = R"(<dialog id="ErrorBox" class="window" role="alertdialog" aria-labelledby="ErrorBox-caption" aria-describedby="ErrorBox-text">
<div class="titlebar"><h2 id="ErrorBox-caption" class="caption">Runovník</h2></div>
<div class="message"><span class="erroricon" aria-hidden="true">×</span><p id="ErrorBox-text"></p></div>
<div class="buttons"><button type="button" id="ErrorBox-OK" class="button" aria-describedby="ErrorBox-caption ErrorBox-text" autofocus>OK</button></div>
</dialog>
<div id="Announcer" class="spoken" aria-live="polite"></div>
</body>
</html>
)";

bool Write(const std::string& path, const std::string& text)
{
    // Binary mode keeps line ends as they are in the text on every platform. An existing file is
    // overwritten, but a missing folder is not created: the stream then fails to open, the output
    // does nothing and the result is false.
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: runovnik_page FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::string head = kHead;
    head.replace(head.find("%POLICY%"), 8, kSecurityPolicy);

    std::string html = head + kNotices;
    std::string css;
    const runovnik::Session session;
    runovnik::web::StartState start;
    for (auto& [key, value] : session.Snapshot())
        start.emplace(std::move(key), std::move(value));
    const std::string_view link = runovnik::AuthorOfBuild().GroupUrl;
    for (const runovnik::web::PageWindow& window : runovnik::web::PageWindows()) {
        html += runovnik::web::WindowMarkup(window, start, link);
        css += runovnik::web::WindowLayout(window);
    }
    html += kTail;
    if (!Write(folder + "/index.html", html) || !Write(folder + "/layout.css", css)) {
        std::cerr << "runovnik_page: cannot write into " << folder << "\n";
        return 1;
    }
    return 0;
}
