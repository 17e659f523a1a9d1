#!/usr/bin/env python3
"""Installs a build into a temporary folder (DESTDIR) and checks the installed tree.

The tree must hold exactly the program, its OpenCV module, its resources, the desktop entry, the
icons, the project files' MIME type, the udev rules, the copyright file and the change log. The desktop entry must pass
desktop-file-validate; the MIME database built from the installed type must give project files
(by name, and by content without a name) the project type. Last the installed program is started
with a fresh home folder, without any hint where its resources are, and must show its welcome
window drawn from the installed resources; the desktop entry's command then hands it a project,
which the running program opens, and the program ends cleanly on SIGTERM.

Usage: scripts/check_install.py --source DIR --build DIR [--keep]
"""
import argparse
import ctypes
import filecmp
import io
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

PREFIX = "/usr/local"
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]
MIME_TYPE = "application/x-vrim-project"
METAINFO = "example.vrim.Vrim.metainfo.xml"
PROJECT_EXTENSIONS = ["jurn", "jurn2", "jurn3", "jurn4", "jurn5", "jurn6", "jurn7"]
# OpenCV's codecs and capture, which the program loads at their first use.
MODULE = "lib/vrim/modules/vrim-opencv-io.so"
MODULE_FUNCTIONS = ["VrimOpenCvIoEncode", "VrimOpenCvIoNewCapture"]
# The welcome window's logo, a picture of the resources, and its colour.
LOGO_FILE = "welcome_logo.png"
LOGO_COLOUR = "2B5C8A"
# How a project file of every version begins.
PROJECT_START = ('<xml version="1.0" encoding="UTF-8">\n'
                 '<quorvane version_major="6" version_minor="1" product="tarvelmax6">\n')


class Check:
    def __init__(self):
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAILED: " + message)
        return condition


def run(command, **kwargs):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          **kwargs)


def files_under(folder):
    """Every file and link under a folder, as paths relative to it."""
    found = set()
    for top, dirs, names in os.walk(folder):
        for name in names + [d for d in dirs if os.path.islink(os.path.join(top, d))]:
            found.add(os.path.relpath(os.path.join(top, name), folder))
    return found


def png_size(path):
    """(width, height) of a PNG file, None when it is not one."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])


def expected_tree(source):
    """The files an installation must hold, relative to the prefix."""
    tree = {"bin/vrim", MODULE, "share/applications/vrim.desktop", "share/mime/packages/vrim.xml",
            "lib/udev/rules.d/60-vrim-cutters.rules", "share/doc/vrim/copyright",
            "share/doc/vrim/changelog.gz", "share/metainfo/" + METAINFO, "share/man/man1/vrim.1.gz",
            "share/icons/hicolor/scalable/apps/vrim.svg",
            "share/icons/hicolor/scalable/mimetypes/application-x-vrim-project.svg"}
    for size in ICON_SIZES:
        tree.add("share/icons/hicolor/%dx%d/apps/vrim.png" % (size, size))
        tree.add("share/icons/hicolor/%dx%d/mimetypes/application-x-vrim-project.png" % (size, size))
    tree |= {"share/vrim/" + path for path in files_under(os.path.join(source, "resources"))}
    return tree


def check_tree(check, source, installed):
    found = files_under(installed)
    wanted = expected_tree(source)
    check.expect(found == wanted, "installed files differ: missing %s, unexpected %s"
                 % (sorted(wanted - found)[:10], sorted(found - wanted)[:10]))
    program = os.path.join(installed, "bin/vrim")
    with open(program, "rb") as f:
        check.expect(f.read(4) == b"\x7fELF" and os.access(program, os.X_OK),
                     "bin/vrim is not an executable program")
    # The module loads with every library it needs and has the functions the program looks up.
    try:
        module = ctypes.CDLL(os.path.join(installed, MODULE), mode=os.RTLD_NOW | os.RTLD_LOCAL)
        missing = [name for name in MODULE_FUNCTIONS if not hasattr(module, name)]
        check.expect(not missing, "%s lacks %s" % (MODULE, missing))
    except OSError as error:
        check.expect(False, "%s does not load: %s" % (MODULE, error))
    resources = os.path.join(source, "resources")
    _, mismatch, errors = filecmp.cmpfiles(resources, os.path.join(installed, "share/vrim"),
                                           sorted(files_under(resources)), shallow=False)
    check.expect(not mismatch and not errors,
                 "installed resources differ from resources/: %s" % (mismatch + errors)[:10])
    for installed_path, source_path in [
            ("share/applications/vrim.desktop", "dist/vrim.desktop"),
            ("share/mime/packages/vrim.xml", "dist/vrim.xml"),
            ("lib/udev/rules.d/60-vrim-cutters.rules", "resources/udev/60-vrim-cutters.rules"),
            ("share/doc/vrim/copyright", "dist/copyright"),
            ("share/metainfo/" + METAINFO, "dist/vrim.metainfo.xml")]:
        full = os.path.join(installed, installed_path)
        check.expect(os.path.isfile(full) and filecmp.cmp(full, os.path.join(source, source_path),
                                                         shallow=False),
                     "%s is not a copy of %s" % (installed_path, source_path))
    for size in ICON_SIZES:
        for icon in ["apps/vrim.png", "mimetypes/application-x-vrim-project.png"]:
            path = os.path.join(installed, "share/icons/hicolor/%dx%d" % (size, size), icon)
            check.expect(os.path.isfile(path) and png_size(path) == (size, size),
                         "%s is not a %d x %d PNG picture" % (path, size, size))


def check_desktop_entry(check, installed):
    entry = os.path.join(installed, "share/applications/vrim.desktop")
    result = run(["desktop-file-validate", entry])
    check.expect(result.returncode == 0 and result.stdout.strip() == "",
                 "desktop-file-validate: %s" % result.stdout.strip())
    with open(entry) as f:
        keys = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
    check.expect(keys.get("Exec") == "vrim %F", "the entry does not hand its files to vrim: %s"
                 % keys.get("Exec"))
    check.expect(keys.get("Icon") == "vrim", "the entry's icon is not the program's")
    check.expect(MIME_TYPE in keys.get("MimeType", "").split(";"),
                 "the entry does not open the project type")


def check_descriptions(check, source, installed):
    """The AppStream description validates, the manual page renders, and the program prints its
    usage and version without opening a window."""
    result = run(["appstreamcli", "validate", "--no-net", os.path.join(installed, "share/metainfo", METAINFO)])
    check.expect(result.returncode == 0, "appstreamcli validate: %s" % result.stdout.strip())
    result = run(["man", "-l", os.path.join(installed, "share/man/man1/vrim.1.gz")],
                 env=dict(os.environ, MANWIDTH="80", MAN_KEEP_FORMATTING="0"))
    page = re.sub(".\b", "", result.stdout)  # without the overstrikes of bold and underlined letters
    check.expect(result.returncode == 0 and "vrim - design and cut program" in page
                 and "-v, --version" in page, "man -l vrim.1.gz: %s" % page[-500:])
    version = project_version(source)
    program = os.path.join(installed, "bin/vrim")
    # No display at all: printing the version or the usage must not need one.
    bare = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([program, "--version"], env=bare, timeout=60, capture_output=True, text=True)
    check.expect(result.returncode == 0 and result.stdout == "vrim %s\n" % version,
                 "vrim --version printed %r (status %s)" % (result.stdout[-200:], result.returncode))
    result = subprocess.run([program, "--help"], env=bare, timeout=60, capture_output=True, text=True)
    check.expect(result.returncode == 0 and result.stdout.startswith("Usage: vrim ")
                 and "--import" in result.stdout and "--version" in result.stdout,
                 "vrim --help printed %r (status %s)" % (result.stdout[-500:], result.returncode))
    metainfo = os.path.join(installed, "share/metainfo", METAINFO)
    with open(metainfo) if os.path.isfile(metainfo) else io.StringIO() as f:
        check.expect('<release version="%s"' % version in f.read(),
                     "the AppStream description's newest release is not %s" % version)


def check_package(check, build, scratch):
    """The Debian package of the same install rules, made with cpack, passes lintian without an
    error or a warning."""
    folder = os.path.join(scratch, "package")
    result = run(["cpack", "-G", "DEB", "-B", folder], cwd=build)
    packages = [name for name in os.listdir(folder) if name.endswith(".deb")] if os.path.isdir(folder) else []
    if not check.expect(result.returncode == 0 and len(packages) == 1, "cpack -G DEB: " + result.stdout[-2000:]):
        return
    result = subprocess.run(["lintian", "--fail-on", "error,warning", os.path.join(folder, packages[0])],
                            capture_output=True, text=True)
    check.expect(result.returncode == 0, "lintian: %s" % result.stdout.strip()[-2000:])


def project_version(source):
    """The version of the project's CMakeLists.txt."""
    with open(os.path.join(source, "CMakeLists.txt")) as f:
        match = re.search(r"project\(Vrim VERSION ([0-9.]+)", f.read())
    return match.group(1) if match else None


def check_mime_type(check, installed, scratch):
    mime = os.path.join(installed, "share/mime")
    result = run(["update-mime-database", mime])
    check.expect(result.returncode == 0, "update-mime-database: %s" % result.stdout.strip())
    check.expect(os.path.isfile(os.path.join(mime, MIME_TYPE + ".xml")),
                 "the MIME database lacks %s" % MIME_TYPE)
    with open(os.path.join(mime, "globs2")) as f:
        globs = {line.strip().split(":", 2)[2] for line in f if line.count(":") >= 2
                 and line.split(":")[1] == MIME_TYPE}
    check.expect(globs == {"*." + e for e in PROJECT_EXTENSIONS}, "the type's globs: %s" % sorted(globs))

    # gio answers from the installed database (and the system's, for the types it builds on).
    files = os.path.join(scratch, "files")
    os.makedirs(files)
    cases = {"Design.JURN6": PROJECT_START, "old.jurn": PROJECT_START, "recovered.jurn5": PROJECT_START,
             "no-name-of-a-project": PROJECT_START + "<vrim5_data >\n",
             "other.xml": '<?xml version="1.0"?>\n<drawing/>\n'}
    expected = {name: MIME_TYPE for name in cases}
    expected["other.xml"] = "application/xml"
    env = dict(os.environ, XDG_DATA_DIRS=os.path.join(installed, "share") + ":/usr/share",
               XDG_DATA_HOME=os.path.join(scratch, "no-data-home"))
    for name, text in cases.items():
        with open(os.path.join(files, name), "w") as f:
            f.write(text)
        result = run(["gio", "info", "-a", "standard::content-type", os.path.join(files, name)], env=env)
        kind = [line.split(": ", 1)[1].strip() for line in result.stdout.splitlines()
                if line.strip().startswith("standard::content-type:")]
        check.expect(kind == [expected[name]], "%s is taken for %s, not %s" % (name, kind, expected[name]))
        # Under a bare window manager xdg-mime has no desktop's own lookup to ask.
        bare = {k: v for k, v in env.items() if k not in ("XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                                          "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID")}
        result = subprocess.run(["xdg-mime", "query", "filetype", os.path.join(files, name)], env=bare,
                                capture_output=True, text=True)
        check.expect(result.stdout.strip() == expected[name], "xdg-mime without a desktop takes %s for %r, not %s"
                     % (name, result.stdout.strip(), expected[name]))


def complete_png(path):
    """True when a PNG file has been written to its end."""
    try:
        with open(path, "rb") as f:
            f.seek(-12, os.SEEK_END)
            return f.read() == b"\x00\x00\x00\x00IEND\xaeB`\x82"
    except OSError:
        return False


def logo_pixels(picture):
    """How many pixels of a picture have the welcome logo's colour, fully opaque (ImageMagick)."""
    result = run(["convert", picture, "-alpha", "on", "-format", "%c", "histogram:info:-"])
    count = 0
    for line in result.stdout.splitlines():
        if "#" + LOGO_COLOUR + "FF " in line.upper() + " ":
            count += int(line.split(":", 1)[0])
    return count


def stop(process, timeout=60):
    """Ends a process with SIGTERM (SIGKILL when it does not end in time); its status."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return process.returncode


def wait_for_welcome(program, frames, wanted):
    """The first frame the program shows with the welcome logo in it; None when it ends first
    or shows none within two minutes (a loaded machine is slow; nothing else waits for time)."""
    looked_at = set()
    deadline = time.monotonic() + 120
    while program.poll() is None and time.monotonic() < deadline:
        fresh = [name for name in sorted(os.listdir(frames))
                 if name not in looked_at and complete_png(os.path.join(frames, name))]
        for name in fresh:
            looked_at.add(name)
            if logo_pixels(os.path.join(frames, name)) >= wanted:
                return name
        if not fresh:
            time.sleep(0.2)
    return None


def wait_for_recent_project(program, home, project):
    """True once the running program lists the project among its recent projects (it does so as
    it opens one); False when it ends first or within two minutes."""
    wanted = os.path.basename(project).encode()
    deadline = time.monotonic() + 120
    while program.poll() is None and time.monotonic() < deadline:
        for top, _, names in os.walk(os.path.join(home, "data")):
            if "RecentProjects.dat" in names:
                with open(os.path.join(top, "RecentProjects.dat"), "rb") as f:
                    if wanted in f.read():
                        return True
        time.sleep(0.2)
    return False


def check_program(check, installed, scratch):
    """Starts the installed program with a fresh home and waits for its welcome window, hands it a
    project the way the desktop entry does (the running program opens it), and ends it.

    Qt's minimal platform shows windows nowhere and writes every frame it shows to a PNG file in
    the working folder (QT_DEBUG_BACKINGSTORE), which is how the check sees what a user would:
    the welcome window with the logo picture from the installed resources. Without its resources
    the program shows an empty window. The environment names no resources folder."""
    home = os.path.join(scratch, "home")
    frames = os.path.join(scratch, "frames")
    for folder in ["config", "data", "cache", "runtime"]:
        os.makedirs(os.path.join(home, folder))
    os.chmod(os.path.join(home, "runtime"), 0o700)
    os.makedirs(frames)
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "HOME": home,
           "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_DATA_HOME": os.path.join(home, "data"),
           "XDG_CACHE_HOME": os.path.join(home, "cache"), "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
           "QT_QPA_PLATFORM": "minimal:enable_fonts", "QT_DEBUG_BACKINGSTORE": "1"}
    logo = os.path.join(installed, "share/vrim", LOGO_FILE)
    wanted = logo_pixels(logo)
    check.expect(wanted > 100, "the welcome logo %s has no solid pixels of its colour" % logo)
    project = os.path.join(scratch, "Handed Over.jurn6")
    with open(project, "w") as f:
        f.write(PROJECT_START + "</quorvane>\n\n</xml>\n")
    with open(os.path.join(installed, "share/applications/vrim.desktop")) as f:
        exec_line = [line.split("=", 1)[1].split() for line in f if line.startswith("Exec=")][0]
    desktop_start = [os.path.join(installed, "bin", exec_line[0])] + \
        [project if argument == "%F" else argument for argument in exec_line[1:]]

    log_path = os.path.join(scratch, "program.log")
    with open(log_path, "w") as log:
        program = subprocess.Popen([os.path.join(installed, "bin/vrim")], cwd=frames, env=env,
                                   stdout=log, stderr=subprocess.STDOUT)
        second = None
        try:
            shown = wait_for_welcome(program, frames, wanted)
            check.expect(shown is not None, "the installed program showed no welcome window with its "
                         "logo (its frames are in %s)" % frames)
            if shown:
                print("The installed program showed its welcome window (%s)." % shown)
                # The desktop entry's start with a file hands it to the running program and ends.
                second = subprocess.Popen(desktop_start, cwd=frames, env=env, stdout=subprocess.PIPE,
                                          stderr=subprocess.STDOUT, text=True)
                try:
                    output, _ = second.communicate(timeout=60)
                except subprocess.TimeoutExpired:
                    output = "(still running after 60 s)"
                check.expect(second.returncode == 0, "the desktop entry's start with a file did not "
                             "hand it over: %s" % output[-1000:])
                check.expect(wait_for_recent_project(program, home, project),
                             "the running program did not open the project it was handed")
            check.expect(program.poll() is None, "the installed program ended by itself (status %s)"
                         % program.returncode)
        finally:
            if second is not None:
                stop(second, timeout=5)
            status = stop(program)
    with open(log_path) as f:
        output = "".join(line for line in f if "QMinimalBackingStore" not in line)
    check.expect(status == 0, "the installed program ended with status %s on SIGTERM: %s"
                 % (status, output[-2000:]))
    preferences = os.path.join(home, "config/com.vandrel.tarvelmax/preferences.xml")
    check.expect(os.path.isfile(preferences), "the installed program wrote no settings at its end")


def main(argv):
    parser = argparse.ArgumentParser(description="Checks an installation into a temporary folder.")
    parser.add_argument("--source", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder")
    args = parser.parse_args(argv)
    source = os.path.abspath(args.source)
    scratch = tempfile.mkdtemp(prefix="vrim-install-")
    check = Check()
    try:
        root = os.path.join(scratch, "root")
        result = run(["cmake", "--install", args.build, "--prefix", PREFIX],
                     env=dict(os.environ, DESTDIR=root))
        if not check.expect(result.returncode == 0, "cmake --install: " + result.stdout[-2000:]):
            return 1
        installed = root + PREFIX
        check_tree(check, source, installed)
        check_desktop_entry(check, installed)
        check_descriptions(check, source, installed)
        check_package(check, os.path.abspath(args.build), scratch)
        check_mime_type(check, installed, scratch)
        check_program(check, installed, scratch)
    finally:
        if args.keep:
            print("Kept " + scratch)
        else:
            shutil.rmtree(scratch, ignore_errors=True)
    if check.failures:
        print("%d checks of the installation failed." % len(check.failures))
        return 1
    print("The installation in %s holds the program, its resources, the desktop entry, the icons, "
          "the project type, the udev rules, the AppStream description and the manual page, the installed program starts, and its Debian package passes lintian." % PREFIX)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
