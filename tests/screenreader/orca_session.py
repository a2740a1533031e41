"""A private desktop with the screen reader Orca speaking into files.

Starts, inside a temporary folder and on a private session bus: Xvfb, the
AT-SPI bus, openbox, speech-dispatcher with an output module that writes each
utterance to a file, and Orca with its default settings, its debug log read
line by line. Debian's own programs only; nothing of the user's is read.
"""

import os
import pty
import re
import signal
import subprocess
import threading
import time

# "SPEECH OUTPUT: 'text'", then the voice or voices when chosen.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\{.*\}|\[\{.*\}\])?$")
# Say-all hands its lines to the speech server without that line, each as
# "SAY ALL: [object] 'text' (start-end, current: offset)".
SAY_ALL_LINE = re.compile(r"SAY ALL: .*? '(.*)' \(\d+-\d+, current: -?\d+\)$")

# The program's part of the delay ends where Orca hears of the notification
# (Orca 43) or of the announcement (Orca 48).
NOTIFIED = (b"EVENT MANAGER: object:state-changed:showing for [notification |",
            b"EVENT MANAGER: object:announcement for ")

SPEECHD_CONF = """\
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
DefaultLanguage "cs"
LogLevel 3
LogDir "{work}/speechd-log"
"""

# sd_generic puts the utterance in for $DATA, with its quotes escaped.
SPEECHD_FILE_MODULE = """\
GenericExecuteSynth "{{ printf %s \\'$DATA\\'; echo; }} >> {work}/utterances.txt"
GenericStripPunctChars ""
GenericLanguage "cs" "cs" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "cs" "MALE1" "cs"
AddVoice "en" "MALE1" "en"
"""


class Failure(Exception):
    pass


class Utterance:
    def __init__(self, when, text):
        self.when = when
        self.text = text

    def __repr__(self):
        return repr(self.text)


def _wait_for(what, test, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = test()
        if value:
            return value
        time.sleep(0.05)
    raise Failure(f"{what} within {seconds} s")


class Desktop:
    """Everything up to Orca; `start_program` adds the window to listen to."""

    def __init__(self, work, locale):
        self.work = work
        self.locale = locale
        self.children = []
        self.env = dict(os.environ)
        self.utterances = []
        self._lock = threading.Lock()
        self.last_logged = None
        self.notifications = []  # when Orca was told of each notification shown

    # --- start-up -------------------------------------------------------

    def _spawn(self, name, argv, env=None, **kwargs):
        log = open(os.path.join(self.work, name + ".log"), "wb")
        child = subprocess.Popen(argv, env=env or self.env, stdout=log, stderr=subprocess.STDOUT,
                                 stdin=subprocess.DEVNULL, start_new_session=True, **kwargs)
        self.children.append((name, child))
        return child

    def start(self):
        runtime = os.path.join(self.work, "runtime")
        home = os.path.join(self.work, "home")
        for folder in (runtime, home, os.path.join(self.work, "speechd", "modules"),
                       os.path.join(self.work, "speechd-log")):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                     "SPEECHD_ADDRESS", "XDG_CONFIG_DIRS", "LANGUAGE", "LC_MESSAGES"):
            self.env.pop(name, None)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory",
                        LANG=self.locale, LC_ALL=self.locale)

        self._start_x()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._spawn("openbox", ["openbox", "--sm-disable"])
        self._start_speech()
        self._start_orca()

    def _start_x(self):
        read, write = os.pipe()
        child = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0",
                                  "1024x768x24"], pass_fds=(write,), stdout=subprocess.DEVNULL,
                                 stderr=open(os.path.join(self.work, "xvfb.log"), "wb"), start_new_session=True)
        os.close(write)
        self.children.append(("Xvfb", child))
        number = b""
        with os.fdopen(read, "rb") as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb chose no display")
        self.env["DISPLAY"] = ":" + number.decode()

    def _start_session_bus(self):
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             env=self.env, check=True, capture_output=True, text=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = out[0]
        self.bus_pid = int(out[1])

    def _start_accessibility_bus(self):
        self._spawn("at-spi-bus", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def address():
            found = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                                   capture_output=True, text=True)
            return found.stdout.strip() if found.returncode == 0 else None

        _wait_for("the AT-SPI bus came up", address, 20)

    def _start_speech(self):
        conf = os.path.join(self.work, "speechd")
        with open(os.path.join(conf, "speechd.conf"), "w") as out:
            out.write(SPEECHD_CONF.format(work=self.work))
        with open(os.path.join(conf, "modules", "file.conf"), "w") as out:
            out.write(SPEECHD_FILE_MODULE.format(work=self.work))
        socket = os.path.join(self.work, "speechd.sock")
        self._spawn("speech-dispatcher", ["speech-dispatcher", "--run-single", "--config-dir", conf,
                                          "--communication-method", "unix_socket", "--socket-path", socket,
                                          "--timeout", "0", "--log-dir", os.path.join(self.work, "speechd-log")])
        _wait_for("speech-dispatcher opened its socket", lambda: os.path.exists(socket), 20)
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def _start_orca(self):
        # A terminal makes Python write the log a line at a time.
        master, slave = pty.openpty()
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        # Orca will not start while it sees another Orca of the same user,
        # whatever its display: as root (a CI runner, a chroot), it gets a
        # process namespace of its own, where it sees none.
        private = ["unshare", "--pid", "--fork", "--mount-proc"] if os.geteuid() == 0 else []
        self._spawn("orca", private + ["/usr/bin/python3", "/usr/bin/orca", "--user-prefs", prefs,
                                       "--debug-file", os.ttyname(slave)])
        self._orca_tty = slave
        threading.Thread(target=self._read_log, args=(master,), daemon=True).start()
        _wait_for("Orca spoke its welcome", lambda: self.utterances, 30)

    def _read_log(self, master):
        # Orca logs some thousand lines a second; only its speech is looked
        # at, so that reading the log takes little from Orca's own time.
        pending = b""
        raw = open(os.path.join(self.work, "orca-debug.log"), "wb")
        while True:
            try:
                chunk = os.read(master, 1 << 16)
            except OSError:
                return
            if not chunk:
                return
            now = time.monotonic()
            raw.write(chunk)
            pending += chunk
            *lines, pending = pending.split(b"\n")
            with self._lock:
                self.last_logged = now
                for line in lines:
                    if any(marker in line for marker in NOTIFIED):
                        self.notifications.append(now)
                    if b"SPEECH OUTPUT" in line:
                        pattern = SPEECH_LINE
                    elif b"SAY ALL: " in line:
                        pattern = SAY_ALL_LINE
                    else:
                        continue
                    spoken = pattern.search(line.decode("utf-8", "replace").rstrip("\r"))
                    if spoken:
                        self.utterances.append(Utterance(now, spoken.group(1)))

    def start_program(self, argv):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        self.program = self._spawn("program", argv, env=env)

    # --- listening ------------------------------------------------------

    def heard_since(self, index):
        with self._lock:
            return self.utterances[index:]

    def notified_after(self, moment):
        with self._lock:
            return next((when for when in self.notifications if when >= moment), None)

    def mark(self):
        with self._lock:
            return len(self.utterances)

    def settle(self, start, quiet=0.8, longest=6.0):
        """What was spoken from `start` on, once Orca has been quiet a while."""
        began = time.monotonic()
        while True:
            time.sleep(0.05)
            with self._lock:
                last = self.last_logged or began
            now = time.monotonic()
            if now - max(last, began) >= quiet or now - began >= longest:
                return self.heard_since(start)

    def press(self, key, hold=0.1):
        """A real key event, held as a person holds it."""
        subprocess.run(["xdotool", "keydown", key], env=self.env, check=True)
        time.sleep(hold)
        subprocess.run(["xdotool", "keyup", key], env=self.env, check=True)
        return time.monotonic()

    def type_text(self, text):
        for char in text:
            self.press(char, 0.05)

    # --- shutting down --------------------------------------------------

    def stop(self):
        for name, child in reversed(self.children):
            if child.poll() is None:
                try:
                    os.killpg(child.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for name, child in self.children:
            try:
                child.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(child.pid, signal.SIGKILL)
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
