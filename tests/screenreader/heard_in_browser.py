#!/usr/bin/python3
"""What a blind player hears in the web edition: the built site in a real
browser under the screen reader Orca, driven by the keyboard alone, each
step's speech checked against a table as the desktop session checks it.

heard_in_browser.py SITE chromium|firefox [--keep FOLDER]

The site is served on the loopback address as a static host would serve it;
the browser runs on the private desktop with its accessibility on, in a
profile of its own made in the work folder.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from heard_by_orca import GOAL_SECONDS, LOCALE, PROMPT_SECONDS, Step, check, locale_env, matches, session_lock  # noqa: E402
from orca_session import Desktop, Failure, _wait_for  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Chromium adds an alert dialog to its tree twice as it opens (again some
# 0.1 s later, as the page behind goes inert), and Orca 43 reads an added
# alert's whole text each time; as the focus enters OK it names the alert
# with its text once more, then OK's description. Firefox shows the box as a
# window of its own, where Orca names no dialog: there OK's description is
# the only way the message is said. Text the alert shows is thus said twice
# at least in Chromium, and hiding it from the tree silences Firefox.
CHROMIUM_ERROR_BOX = Step("distance 'abc'", "shift+Tab BackSpace BackSpace a b c Tab space",
                          ["upozornění Runovník."], never=["3,16"])
CHROMIUM_ERROR_BOX.repeated = ("Runovník záhlaví úrovně 2.", "'abc' is not a valid integer value.", "OK tlačítko.",
                               "Runovník 'abc' is not a valid integer value.")


def steps_for(browser):
    if browser != "chromium":
        return STEPS
    return [CHROMIUM_ERROR_BOX if step.name == CHROMIUM_ERROR_BOX.name else step for step in STEPS]


# What each browser adds around a dialog's and a control's own words differs
# little; where it does, the step lists each browser's words.
# The page opens with the focus on its menu bar's first item, which Orca
# takes as it loads: it goes to focus mode instead of reading the whole page
# out, a reading that on a busy machine may never end and would keep Orca
# in browse mode from then on.
OPENING = Step("the page opens in focus mode", "", ["Režim zaměřování"], never=["záhlaví úrovně 1"], prompt=False)

STEPS = [
    Step("Bariéra chosen in Formule", "Return Return",
         ["Bariéra, náročnost 3, sféra 1, náklonnost -2, vyvolání 39"], never=["Náročnost 3"]),
    Step("to the duration's plus button", "Tab Tab", ["Zvýšit dobu trvání tlačítko."], prompt=False),
    Step("duration up", "space", ["Doba trvání 3, náročnost 4, sféra 1"], never=["Náročnost 4"]),
    Step("to Modifikuj", " ".join(["Tab"] * 20), ["Modifikuj formuli tlačítko."], prompt=False),
    # The dialog's title and totals come through its own live region.
    Step("the modifier window opens", "space", ["Modifikátory. Vyberte Modifikátor, celková náročnost 4, celková sféra 1"]),
    Step("to the modifier menu", "shift+Tab", ["Modifikátor sbaleno."], prompt=False),
    # A modifier the formula cannot take is said as unavailable.
    Step("down the modifier menu to Filtr", "Return Down Down Down", ["Brána nepřístupné.", "Filtr."], prompt=False),
    Step("Filtr chosen in Modifikátor", "Return",
         ["Filtr, náročnost 2, změna náklonnosti 0, změna vyvolání 0, celková náročnost 6, celková sféra 1"],
         never=["Vyberte Modifikátor"]),
    Step("to Přidej", "Tab Tab", ["Přidej modifikátor k formuli tlačítko."], prompt=False),
    Step("Přidej", "space", ["Filtr: Náročnost(2), Kvalita:(0). Náročnost 6, sféra 1"]),
    Step("Storno closes the modifier window", "shift+Tab space",
         ["Storno, zavřít okno tlačítko.", "Modifikuj formuli tlačítko."], never=["Filtr"], prompt=False),
    # Back through the window to the menu bar: from the page's last control
    # Tab would go on into the browser's own bars.
    Step("to Rysy in the menu bar", " ".join(["shift+Tab"] * 23) + " Right", ["Formule sbaleno.", "Rysy."],
         prompt=False),
    Step("the traits window opens", "Return", ["Rysy"]),
    Step("Jednosměrná +3 ticked", "Tab Tab space",
         ["Jednosměrná +3 zaškrtávací políčko nezaškrtnuto.", "zaškrtnuto"], prompt=False),
    # The focus back on the opener is named, then the polite sentence.
    Step("Použít", "shift+Tab space", ["Rysy.", "Jednosměrná +3. Náročnost 9, sféra 1"]),
    # A conversion, then an error.
    Step("to the distance bonus", "Tab Tab Tab Tab Tab", ["Bonus vzdálenosti vstupní pole."], prompt=False),
    Step("distance 10 converted", "1 0 Tab space", ["Vzdálenost v metrech 3,16"]),
    # The message with the box's title: Firefox says it as the focus enters OK.
    Step("distance 'abc'", "shift+Tab BackSpace BackSpace a b c Tab space",
         ["Runovník 'abc' is not a valid integer value."], never=["3,16"]),
    Step("the error box closed", "Return",
         ["Převést bonus vzdálenosti na metry tlačítko."], never=["3,16", "abc"], prompt=False),
    # The information window, and the menu bar after it.
    Step("to the menu bar again", "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab", ["Rysy."],
         prompt=False),
    Step("About opens", "Right Return", ["O programu."]),
    Step("About: Tab reaches OK", "Tab Tab", ["example.org/druzinka/ odkaz.", "OK, zavřít okno O programu tlačítko."],
         prompt=False),
    Step("About closed", "space", ["O programu."], prompt=False),
    Step("the menu bar answers the arrows", "Right", ["Nápověda."], prompt=False),
]


def browser_command(browser, work, url):
    profile = os.path.join(work, browser + "-profile")
    os.makedirs(profile, exist_ok=True)
    if browser == "chromium":
        # No offer to translate the Czech page, which would speak first.
        os.makedirs(os.path.join(profile, "Default"), exist_ok=True)
        with open(os.path.join(profile, "Default", "Preferences"), "w") as prefs:
            prefs.write('{"translate": {"enabled": false}}')
        return ["chromium", "--no-sandbox", "--test-type", f"--user-data-dir={profile}", "--no-first-run",
                "--no-default-browser-check", "--force-renderer-accessibility", "--disable-gpu",
                "--password-store=basic", "--disable-features=Translate,TranslateUI", "--lang=cs", "--accept-lang=cs-CZ,cs", "--start-maximized",
                f"--app={url}"]
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        prefs.write('user_pref("browser.shell.checkDefaultBrowser", false);\n'
                    'user_pref("intl.accept_languages", "cs");\n'
                    'user_pref("datareporting.policy.dataSubmissionEnabled", false);\n'
                    'user_pref("browser.aboutwelcome.enabled", false);\n'
                    'user_pref("browser.startup.homepage_override.mstone", "ignore");\n')
    return ["firefox-esr", "--no-remote", "--profile", profile, url]


# Said again this soon, an utterance is a repeat rather than news.
REPEAT_SECONDS = 2.0


def expected_texts(step):
    return [expected[0] if isinstance(expected, tuple) else expected for expected in step.heard]


def repeats(step, heard, allowed=()):
    """The step's words said twice within REPEAT_SECONDS. Orca's own reading
    around them (a menu's items read as a list as it opens on a busy machine,
    then the focused one) is not the page's to mend."""
    found = []
    for i, first in enumerate(heard):
        if first.text in allowed or not any(matches(expected, first.text) for expected in expected_texts(step)):
            continue
        for later in heard[i + 1:]:
            if later.text == first.text and later.when - first.when <= REPEAT_SECONDS:
                found.append(f"{first.text!r} said again after {later.when - first.when:.2f} s")
                break
    return found


def serve(work, site):
    """The site on a free port of the loopback address; its address."""
    log = os.path.join(work, "serve.log")
    server = subprocess.Popen(["node", os.path.join(ROOT, "web", "serve.mjs"), site, "0"],
                              stdout=open(log, "wb"), stderr=subprocess.STDOUT, start_new_session=True)

    def address():
        with open(log, encoding="utf-8", errors="replace") as out:
            for word in out.read().split():
                if word.startswith("http://"):
                    return word
        return None

    return server, _wait_for("the site was served", address, 20)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("browser", choices=["chromium", "firefox"])
    parser.add_argument("--keep", help="leave the logs in this folder")
    args = parser.parse_args()

    work = args.keep or tempfile.mkdtemp(prefix=f"runovnik-orca-{args.browser}-")
    os.makedirs(work, exist_ok=True)
    desktop = Desktop(work, LOCALE)
    failed = 0
    delays = []
    began = time.monotonic()
    server = None
    lock = session_lock()
    try:
        desktop.env.update(locale_env(work))
        desktop.start()
        print(f"desktop and Orca up in {time.monotonic() - began:.1f} s")
        server, url = serve(work, os.path.abspath(args.site))
        mark = desktop.mark()
        desktop.start_program(browser_command(args.browser, work, url))
        # A busy machine takes a while to bring a browser up.
        _wait_for("the page opened", lambda: any(any(matches(expected, u.text) for expected in expected_texts(OPENING))
                                                 for u in desktop.heard_since(mark)), 60)
        opening = desktop.settle(mark, quiet=3, longest=40)
        faults, _ = check(OPENING, opening, 0.0)
        failed += bool(faults)
        print(f"{'FAIL' if faults else 'ok  '} {OPENING.name}: {[u.text for u in opening]}")
        for fault in faults:
            print(f"     {fault}")
        for step in steps_for(args.browser):
            mark = desktop.mark()
            released = None
            for i, key in enumerate(step.keys):
                # A busy Orca still in browse mode would take the next key
                # for itself: each waits until Orca has said what the one
                # before brought.
                if i > 0:
                    desktop.settle(mark, quiet=0.4, longest=4)
                released = desktop.press(key)
            heard = desktop.settle(mark, quiet=1.2)
            faults, delay = check(step, heard, released)
            faults += repeats(step, heard, getattr(step, "repeated", ()))
            timing = f" ({delay:.2f} s)" if step.prompt and delay is not None else ""
            if step.prompt and delay is not None:
                delays.append((delay, step.name))
            if faults:
                failed += 1
                print(f"FAIL {step.name}{timing}: heard {[u.text for u in heard]}")
                for fault in faults:
                    print(f"     {fault}")
            else:
                print(f"ok   {step.name}{timing}: {[u.text for u in heard]}")
    except Failure as failure:
        failed += 1
        print(f"FAIL {failure}")
    finally:
        desktop.stop()
        if server:
            server.terminate()
            server.wait(timeout=5)
        if lock:
            lock.close()
    if failed and not args.keep:
        print(f"logs kept in {work}")
    elif not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    if delays:
        worst, where = max(delays)
        late = sum(1 for delay, _ in delays if delay > GOAL_SECONDS)
        print(f"worst delay {worst:.2f} s ({where}); {late} of {len(delays)} results"
              f" over the goal of {GOAL_SECONDS} s, the limit is {PROMPT_SECONDS} s")
    print(f"{max(len(STEPS) + 1 - failed, 0)} passed, {failed} failed in {time.monotonic() - began:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
