#!/usr/bin/python3
"""What a blind player hears: the program driven by the keyboard alone under
the screen reader Orca, and each step's speech checked against a table.

heard_by_orca.py PROGRAM [--keep FOLDER]

Orca runs with its default settings under cs_CZ.UTF-8 (generated into the
work folder when the system lacks it); Orca 43 (Debian 12) and Orca 48
(Debian 13) hear the same steps, each in its own words where they differ.
Orca refuses to start beside another Orca of the same user, even one on
another display or in a chroot: with RUNOVNIK_SCREEN_READER_LOCK naming a
file, the session waits for that file's lock first. Every key is a real X key event, held
as a person holds it. A step passes when each of its expected utterances is
said exactly once, in order, among what Orca says then (key echo and the
like may come between), none of its unwanted ones is said, and the first is
said within the time limit after the last key was let go. Each delay is
printed, and the worst of them at the end, against the goal of half a second.
"""

import argparse
import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import Desktop, Failure  # noqa: E402

LOCALE = "cs_CZ.UTF-8"
# How soon a result should be said; on an idle machine it is well within.
GOAL_SECONDS = 0.5
# How late a result may be said before the step fails: generous, since a
# machine busy with other work (a two-core CI runner building in parallel)
# delays Orca and the program far beyond the goal.
PROMPT_SECONDS = float(os.environ.get("RUNOVNIK_PROMPT_SECONDS", "2"))


class Step:
    def __init__(self, name, keys, heard, never=(), prompt=True):
        self.name = name
        self.keys = keys.split()
        self.heard = heard
        self.never = never
        self.prompt = prompt  # the first utterance is the result, said at once


# Orca ends each utterance with a full stop; "oznámení" is how it says a
# notification, "dialog" a window that opens over the main one.
STEPS = [
    # The request from choosing a formula to "Smaž vše", end to end.
    # Unavailable menu items are reached and said so, and choosing one does nothing.
    Step("Rysy unavailable before a formula", "alt Right", ["Rysy nepřístupné."], prompt=False),
    Step("Rysy chosen before a formula", "Return", ["Bonus vzdálenosti text."], never=["Rysy dialog"], prompt=False),
    Step("Bariéra chosen in Formule", "alt Return Return",
         ["oznámení Bariéra, náročnost 3, sféra 1, náklonnost -2, vyvolání 39."]),
    # Orca's review of the window line by line, from the focused box down, then up to the menu bar.
    Step("review: the line below", "KP_Up KP_Page_Up",
         ["Jas: prázdné Snížit jas Zvýšit jas"], never=["Jas: Jas"], prompt=False),
    Step("review: up to the menu bar", "KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home",
         ["Náročnost 3", "Formule Rysy O programu Nápověda"], never=["Bariéra, náročnost"], prompt=False),
    Step("to the radius' plus button", "shift+Tab shift+Tab shift+Tab",
         ["Zvýšit poloměr tlačítko."], prompt=False),
    Step("radius up", "space", ["oznámení Poloměr 2, náročnost 4, sféra 1."]),
    Step("radius up again", "space", ["oznámení Poloměr 4, náročnost 5, sféra 1."]),
    # "Where am I" says the focused button again, with the result it gave.
    Step("where am I after a step", "KP_Enter", [re.compile(r"Zvýšit poloměr tlačítko.*Poloměr 4, náročnost 5, sféra 1.*")],
         prompt=False),
    Step("back to the radius' plus button", "Tab shift+Tab",
         ["Zvýšit poloměr tlačítko."], never=["Poloměr 4"], prompt=False),
    Step("to the radius' minus button", "shift+Tab", ["Snížit poloměr tlačítko."], prompt=False),
    Step("radius down", "space", ["oznámení Poloměr 2, náročnost 4, sféra 1."]),
    # The minus button disables itself: the focus stays in the row and says the result with its name.
    Step("radius down to its least", "space", ["Zvýšit poloměr tlačítko.", "Poloměr 0, náročnost 3, sféra 1."],
         never=["dobu trvání", "sílu"]),
    Step("radius back up", "space space", ["oznámení Poloměr 4, náročnost 5, sféra 1."]),
    Step("to Modifikuj", "shift+Tab shift+Tab shift+Tab", ["Modifikuj formuli tlačítko."], prompt=False),
    Step("the modifier window opens", "space",
         ["Modifikátory dialog Vyberte Modifikátor, celková náročnost 5, celková sféra 1.",
          "Storno, zavřít okno tlačítko."], never=["Bariéra:"], prompt=False),
    # One key a step: Orca drops an item the next key has already left.
    Step("the modifier menu opens", "alt Return", ["Barva."], prompt=False),
    Step("down to an unavailable modifier", "Down", ["Brána nepřístupné."], prompt=False),
    Step("down to another unavailable modifier", "Down", ["Exploze nepřístupné."], prompt=False),
    Step("an unavailable modifier chosen", "Return", [], never=["Exploze, náročnost"], prompt=False),
    Step("Filtr chosen in Modifikátor", "Down Return",
         ["oznámení Filtr, náročnost 2, změna náklonnosti 0, změna vyvolání 0, celková náročnost 7, celková sféra 1."],
         never=["Vyberte Modifikátor, celková"]),
    # The review of the modifier window from its buttons up: the modifier's
    # own values beside its name, the totals beside them.
    Step("review: up to the modifier window's menu bar", " ".join(["KP_Home"] * 17),
         ["Filtr + Náročnosti: 2 Celk. Nár: 7", "Modifikátor"], prompt=False),
    Step("review: the modifier's values and the totals", "KP_Page_Up KP_Page_Up KP_Page_Up",
         ["Filtr + Náročnosti: 2 Celk. Nár: 7", "- Náklonnosti: 0 Celk. Sféra: 1", "Bariéra: + Vyvolání: 0"],
         prompt=False),
    Step("Přidej", "Tab space",
         ["oznámení Filtr: Náročnost(2), Kvalita:(0). Náročnost 7, sféra 1."]),
    Step("Storno closes the modifier window", "shift+Tab space",
         ["Modifikuj formuli tlačítko."], prompt=False),
    Step("the traits window opens", "alt Right Return",
         ["Rysy dialog.", "Storno, zavřít bez přidání rysů tlačítko."], never=["Schod do minulosti"],
         prompt=False),
    Step("Jednosměrná +3 ticked", "Tab Tab space", ["zaškrtnuto"], prompt=False),
    Step("Použít", "shift+Tab space", ["oznámení Jednosměrná +3. Náročnost 10, sféra 1."]),
    # The log's caret stays at its start as lines are logged, so say-all reads them all.
    Step("to the log", "shift+Tab", ["Rysy a Modifikátory text.", "Filtr: Náročnost(2), Kvalita:(0), "], prompt=False),
    Step("say-all in the log", "KP_Add", ["Filtr: Náročnost(2), Kvalita:(0), ", "Jednosměrná +3, "], prompt=False),
    Step("back from the log", "Tab", ["Modifikuj formuli tlačítko."], prompt=False),
    # A conversion, then an error.
    Step("to the distance bonus", "Tab Tab Tab Tab Tab Tab", ["Bonus vzdálenosti text."], prompt=False),
    Step("distance 10 converted", "1 0 Tab space", ["oznámení Vzdálenost v metrech 3,16."]),
    Step("distance 'abc'", "shift+Tab BackSpace BackSpace a b c Tab space",
         ["upozornění Runovník.", "'abc' is not a valid integer value.", "OK tlačítko."], never=["oznámení"],
         prompt=False),
    Step("Tab from OK says the message", "Tab", ["'abc' is not a valid integer value. popisek."],
         never=["upozornění"], prompt=False),
    Step("and goes back to OK", "Tab", ["OK tlačítko."], never=["abc"], prompt=False),
    Step("the error box closed", "Return",
         ["Převést bonus vzdálenosti na metry tlačítko."], never=["3,16", "oznámení"], prompt=False),
    # The information windows.
    Step("About opens", "alt Right Right Return",
         # The author's texts are the build's own.
         [re.compile(r"O programu dialog Runovník v 1\.5 Podle Theurga v 1\.0 B Autor: .+ \".+\", .+@.+"
                     r" Změny: Odstraněna chyba v počítání času\. Přidáno modifikování formulí\. Přidány rysy formulí"
                     r" Poděkování: .+:  Za rady o programování\."),
          "OK, zavřít okno O programu tlačítko."], prompt=False),
    Step("About closed", "space", ["Převést bonus vzdálenosti na metry tlačítko."], prompt=False),
    Step("Help opens", "alt Right Right Right Return",
         ["Nápověda programu Runovník dialog.", "Text nápovědy text.", "FORMULE."], prompt=False),
    Step("Help closed", "Tab space", ["Převést bonus vzdálenosti na metry tlačítko."], prompt=False),
    # And everything back to the start.
    Step("to Smaž vše", "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab",
         ["Smaž vše tlačítko."], prompt=False),
    Step("Smaž vše", "space", ["oznámení Vše smazáno. Vyberte formuli."]),
]


# Orca 48 hears the results as announcements of the main window, without
# the "oznámení" of a notification and without their final full stop.
def announced(heard):
    return [text.removeprefix("oznámení ").removesuffix(".") if isinstance(text, str) else text
            for text in heard]


# Where else Orca 48 words a step otherwise: it drops the final full stop of
# a window's name and of a dialog's text, says the modifier window's
# description again after its name, and says a menu item that opens a
# dialog by the dialog's name and "dialog" too, unless the key that chooses
# it cuts it short: (text, counts) is said one of those numbers of times.
ORCA_48_HEARD = {
    "the modifier window opens":
        ["Modifikátory dialog Vyberte Modifikátor, celková náročnost 5, celková sféra 1"
         " Vyberte Modifikátor, celková náročnost 5, celková sféra 1.", "Storno, zavřít okno tlačítko."],
    "the traits window opens": [("Rysy dialog", (1, 2)), "Storno, zavřít bez přidání rysů tlačítko."],
    # When Orca 48 is slow to follow, it hears the focus go back to the main
    # window between the menu and the dialog, and then says the About
    # dialog by its name alone: its text is said only when it keeps up.
    "About opens":
        [(re.compile(r"O programu dialog( Runovník v 1\.5 Podle Theurga v 1\.0 B Autor: .+ \".+\", .+@.+"
                     r" Změny: Odstraněna chyba v počítání času\. Přidáno modifikování formulí\. Přidány rysy formulí"
                     r" Poděkování: .+:  Za rady o programování)?"), (1, 2)),
         "OK, zavřít okno O programu tlačítko."],
    "Help opens": [("Nápověda programu Runovník dialog", (1, 2)), "Text nápovědy text.", "FORMULE."],
    # A focused label is said by its text alone, the message's own full stop kept.
    "Tab from OK says the message": ["'abc' is not a valid integer value."],
    # The result waits in the button's help text, said on its own after the name.
    "where am I after a step": ["Zvýšit poloměr tlačítko.", "Poloměr 4, náročnost 5, sféra 1."],
    # The button the focus moved to is named, then the result is announced.
    "radius down to its least": ["Zvýšit poloměr tlačítko.", "Poloměr 0, náročnost 3, sféra 1"],
}


def orca_version():
    """Orca's major version: 43 prints "43.1", 48 "Orca version 48.1, …"."""
    printed = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    found = re.search(r"(\d+)\.\d+", printed)
    if not found:
        raise Failure(f"no version in {printed!r}")
    return int(found.group(1))


def steps_for(version):
    """The steps in the words of the given Orca."""
    if version < 48:
        return STEPS, "Runovník rám."
    for step in STEPS:
        if step.name in ORCA_48_HEARD:
            step.heard = ORCA_48_HEARD[step.name]
        elif step.prompt:
            step.heard = announced(step.heard)
    return STEPS, "Runovník rám"


def session_lock():
    """Holds the lock that keeps two Orca sessions apart, if one is named."""
    path = os.environ.get("RUNOVNIK_SCREEN_READER_LOCK")
    if not path:
        return None
    lock = open(path, "a")
    began = time.monotonic()
    fcntl.flock(lock, fcntl.LOCK_EX)
    waited = time.monotonic() - began
    if waited >= 1:
        print(f"waited {waited:.0f} s for another Orca session to end")
    return lock


def locale_env(work):
    """The variables that make the Czech locale available."""
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if any(name.lower() in ("cs_cz.utf8", "cs_cz.utf-8") for name in listed):
        return {}
    where = os.path.join(work, "locales")
    os.makedirs(where, exist_ok=True)
    subprocess.run(["localedef", "-i", "cs_CZ", "-f", "UTF-8", os.path.join(where, LOCALE)], check=True)
    return {"LOCPATH": where}


def matches(expected, text):
    return expected.fullmatch(text) if isinstance(expected, re.Pattern) else expected == text


def check(step, heard, released):
    texts = [u.text for u in heard]
    faults = []
    at = 0
    first = None
    for expected in step.heard:
        expected, counts = expected if isinstance(expected, tuple) else (expected, (1,))
        found = [i for i, text in enumerate(texts) if matches(expected, text)]
        if len(found) not in counts:
            faults.append(f"{getattr(expected, 'pattern', expected)!r} said {len(found)} times")
            continue
        if not found:
            continue
        where = found[-1]
        if where < at:
            faults.append(f"{expected!r} out of order")
        at = where
        if first is None:
            first = heard[where]
    for unwanted in step.never:
        for text in texts:
            if unwanted in text and not any(matches(expected, text) for expected in step.heard
                                            if not isinstance(expected, tuple)):
                faults.append(f"{text!r} said, which holds {unwanted!r}")
    delay = first.when - released if first else None
    if step.prompt and delay is not None and delay > PROMPT_SECONDS:
        faults.append(f"said {delay:.2f} s after the key")
    return faults, delay


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--keep", help="leave the logs in this folder")
    args = parser.parse_args()

    work = args.keep or tempfile.mkdtemp(prefix="runovnik-orca-")
    os.makedirs(work, exist_ok=True)
    desktop = Desktop(work, LOCALE)
    version = orca_version()
    steps, main_window = steps_for(version)
    lock = session_lock()
    failed = 0
    delays = []  # (seconds, step) of each result
    began = time.monotonic()
    try:
        desktop.env.update(locale_env(work))
        desktop.start()
        print(f"desktop and Orca {version} up in {time.monotonic() - began:.1f} s")
        mark = desktop.mark()
        desktop.start_program([os.path.abspath(args.program)])
        opening = desktop.settle(mark, quiet=1.5, longest=20)
        if main_window not in [u.text for u in opening]:
            raise Failure(f"the main window was not announced: {opening}")
        for step in steps:
            mark = desktop.mark()
            released = None
            for key in step.keys:
                released = desktop.press(key)
            heard = desktop.settle(mark)
            faults, delay = check(step, heard, released)
            timing = ""
            if step.prompt and delay is not None:
                notified = desktop.notified_after(released)
                program = f", {notified - released:.2f} s to Orca" if notified else ""
                timing = f" ({delay:.2f} s{program})"
                delays.append((delay, step.name))
            if faults:
                failed += 1
                print(f"FAIL {step.name}{timing}: heard {[u.text for u in heard]}")
                for fault in faults:
                    print(f"     {fault}")
            else:
                print(f"ok   {step.name}{timing}")
    except Failure as failure:
        failed += 1
        print(f"FAIL {failure}")
    finally:
        desktop.stop()
        if lock:
            lock.close()
    # What reached the synthesizer: speech-dispatcher's module gets the
    # results too, though it may split them at full stops.
    spoken = os.path.join(work, "utterances.txt")
    received = ""
    if os.path.exists(spoken):
        with open(spoken, encoding="utf-8", errors="replace") as lines:
            received = " ".join(line.strip() for line in lines)
    for step in steps:
        if step.prompt and step.heard[0] not in received:
            failed += 1
            print(f"FAIL {step.name}: {step.heard[0]!r} never reached speech-dispatcher's output module")
    if failed and not args.keep:
        print(f"logs kept in {work}")
    elif not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    if delays:
        worst, where = max(delays)
        late = sum(1 for delay, _ in delays if delay > GOAL_SECONDS)
        print(f"worst delay {worst:.2f} s ({where}); {late} of {len(delays)} results"
              f" over the goal of {GOAL_SECONDS} s, the limit is {PROMPT_SECONDS} s")
    passed = max(len(steps) - failed, 0)
    print(f"{passed} passed, {failed} failed in {time.monotonic() - began:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
