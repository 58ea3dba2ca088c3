# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the code of a library built for Windows comes from, for its notices.

Run by scripts/windows-prefixes.sh when it has built a prefix, while the
source and build trees are still there. It writes into the prefix a folder
notices/: provenance.json, which names for each archive member and object
file of the prefix the components whose code it holds, with each
component's copyright and licence as its source package states them, and
files/, the licence files that those name, copied from the source packages.
The setup program's THIRD-PARTY-NOTICES.txt is assembled from them and the
program's link map (third_party_notices.py).

  notice_sources.py qt SOURCE BUILD PREFIX PACKAGE=VERSION
      qtbase: SOURCE its unpacked source package, BUILD its Ninja build.
      Each object's sources and headers (Ninja's deps log) and the files
      of its resources (the inputs of the commands that generated them)
      are matched with the third-party components that Qt's
      qt_attribution.json files declare, and with the paragraphs of
      debian/copyright; code of none of them is Qt's own.
  notice_sources.py library SOURCE PREFIX PACKAGE=VERSION ID NAME HOMEPAGE
                            ARCHIVE LICENCE_FILE...
      A library whose ARCHIVE (relative to PREFIX) is one component, NAME
      and its version: its debian/copyright and the LICENCE_FILEs
      (relative to SOURCE).
"""

import collections
import fnmatch
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

# Qt's attributions that name no files, where they mean less than their
# whole folder: in a folder of Qt's own code, the files that carry the
# component's code; in a third-party folder of several components, the part
# of the others.
ATTRIBUTED_FILES = {
    "pcre2-sljit": "src/sljit",
    "freetype-zlib": "src/gzip",
    "freetype-bdf": "src/bdf src/base/fthash.c include/freetype/internal/fthash.h",
    "freetype-pcf": "src/pcf",
    "qeventdispatcher_cf": "qeventdispatcher_cf.mm qeventdispatcher_cf_p.h",
    "siphash": "qhash.cpp",
    "opengl-headers": "qopenglext.h",
    "opengl-es2-headers": "qopengles2ext.h",
    "grayraster": "qgrayraster.c qgrayraster_p.h qrasterdefs_p.h",
    "aglfn": "qfontsubset_agl.cpp",
    "vulkan-xml-spec": "vk.xml",
}
# The alternative to the open-source licences of Qt's own files, which a
# build from the open-source package is not under.
COMMERCIAL = "LicenseRef-Qt-Commercial"


def fail(message):
    sys.exit("notice_sources.py: " + message)


def paragraphs(path):
    """The paragraphs of a deb822 file, each a list of (field, value)."""
    result, fields = [], []
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines() + [""]:
            if not line.strip():
                if fields:
                    result.append(fields)
                fields = []
            elif line[0] in " \t" and fields:
                fields[-1] = (fields[-1][0], fields[-1][1] + "\n" + line)
            elif ":" in line:
                name, value = line.split(":", 1)
                fields.append((name.strip(), value.strip()))
    return result


def debian_copyright(path):
    """debian/copyright: its Files paragraphs as dictionaries with their
    patterns, and its stand-alone License paragraphs by name."""
    stanzas, licences = [], {}
    for fields in paragraphs(path):
        d = dict(fields)
        if "Files" in d:
            d["patterns"] = d["Files"].split()
            stanzas.append(d)
        elif "License" in d:
            name = d["License"].split("\n", 1)[0].strip()
            licences[name] = d["License"]
    return stanzas, licences


def stanza_of(stanzas, path):
    """The Files paragraph that describes PATH: the last one that matches."""
    found = None
    for i, stanza in enumerate(stanzas):
        if any(fnmatch.fnmatchcase(path, p) for p in stanza["patterns"]):
            found = i
    return found


def attributions(source):
    """Qt's declared third-party components: (dir, entry, scope), scope the
    files and folders the entry covers, or None for its whole folder."""
    found = []
    for top, dirs, files in os.walk(source):
        dirs[:] = [d for d in dirs if d not in ("debian", ".pc")]
        if "qt_attribution.json" not in files:
            continue
        rel = os.path.relpath(top, source)
        with open(os.path.join(top, "qt_attribution.json"), encoding="utf-8") as f:
            entries = json.loads(f.read(), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            named = entry.get("Files") or ATTRIBUTED_FILES.get(entry["Id"])
            scope = None
            if named:
                scope = [os.path.normpath(os.path.join(rel, n)) for n in re.split(r"[\s,]+", named) if n]
            found.append((rel, entry, scope))
    return found


def covers(scope, folder, path):
    if scope is None:
        return path.startswith(folder + "/")
    return any(path == s or path.startswith(s + "/") for s in scope)


def spdx_licences(source, path):
    """The licence files (LICENSES/<id>.txt) of the SPDX licence expression
    in a file's header, the commercial alternative left out."""
    try:
        with open(os.path.join(source, path), encoding="utf-8", errors="replace") as f:
            head = f.read(4096)
    except OSError:
        return ()
    m = re.search(r"SPDX-License-Identifier:\s*(.+)", head)
    if not m:
        return ()
    ids = re.findall(r"[A-Za-z0-9.+-]+", m.group(1))
    return tuple(sorted(f"LICENSES/{i}.txt" for i in ids
                        if i not in ("OR", "AND", "WITH", COMMERCIAL)
                        and os.path.isfile(os.path.join(source, "LICENSES", i + ".txt"))))


def ninja(build, *args):
    return subprocess.run(["ninja", "-C", build, *args], check=True, capture_output=True,
                          text=True).stdout


def ninja_deps(build):
    """Every object's dependencies from the deps log (absolute paths)."""
    deps, current = {}, None
    for line in ninja(build, "-t", "deps").splitlines():
        if line and not line[0].isspace():
            current = line.split(": #deps", 1)[0]
            deps[current] = []
        elif line.strip() and current is not None:
            deps[current].append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


def ninja_inputs(build, targets):
    """The explicit and implicit inputs of each target's edge."""
    inputs = {}
    targets = list(targets)
    for i in range(0, len(targets), 200):
        current, reading = None, False
        for line in ninja(build, "-t", "query", *targets[i:i + 200]).splitlines():
            if line and not line[0].isspace():
                current, reading = line.rstrip(":"), False
                inputs[current] = []
            elif line.startswith("  input:"):
                reading = True
            elif line.startswith("  ") and not line.startswith("    "):
                reading = False
            elif reading and line.strip():
                item = line.strip()
                if item.startswith("||"):
                    continue
                item = item.lstrip("| ").strip()
                inputs[current].append(os.path.normpath(os.path.join(build, item)))
    return inputs


def sha256(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def load(prefix):
    path = os.path.join(prefix, "notices", "provenance.json")
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    return {"components": {}, "stanzas": {}, "licences": {}, "members": {}}


def save(prefix, data):
    os.makedirs(os.path.join(prefix, "notices"), exist_ok=True)
    with open(os.path.join(prefix, "notices", "provenance.json"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, sort_keys=True, ensure_ascii=False)


def copy_file(source, rel, prefix, package):
    """SOURCE/REL into the prefix's notices; its name there."""
    name = os.path.join("files", package, rel)
    target = os.path.join(prefix, "notices", name)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(os.path.join(source, rel), target)
    return name


def upstream_version(version):
    return re.sub(r"[+~].*$", "", version.split(":", 1)[-1].rsplit("-", 1)[0])


def qt(source, build, prefix, spec):
    package, version = spec.split("=", 1)
    source, build, prefix = (os.path.abspath(p) for p in (source, build, prefix))
    stanzas, licences = debian_copyright(os.path.join(source, "debian", "copyright"))
    declared = attributions(source)
    data = load(prefix)
    where = f"Debian's source package {package} {version}"

    components = {"qtbase": {
        "title": f"Qt {upstream_version(version)} (qtbase)", "group": 0, "source": where, "package": package,
        "homepage": "https://www.qt.io/", "licence_files": []}}
    for folder, entry, _ in declared:
        files = []
        if entry.get("LicenseFile"):
            rel = os.path.normpath(os.path.join(folder, entry["LicenseFile"]))
            if not os.path.isfile(os.path.join(source, rel)):
                fail(f"{folder}: no licence file {rel}")
            files.append(copy_file(source, rel, prefix, package))
        licence = entry.get("License", "")
        if entry.get("LicenseId") and entry["LicenseId"] not in licence:
            licence += f" ({entry['LicenseId']})"
        components[entry["Id"]] = {
            "title": entry.get("Name", entry["Id"]), "version": entry.get("Version", ""),
            "group": 1, "source": f"{where}, {folder}", "package": package, "homepage": entry.get("Homepage", ""),
            "copyright": entry.get("Copyright", ""), "licence": licence, "licence_files": files}

    # What each source file is: (component, Debian paragraph, licence files).
    kinds = {}

    def kind_of(path):
        if path not in kinds:
            rel = os.path.relpath(path, source)
            if rel.startswith(".."):
                kinds[path] = ()
            else:
                stanza = stanza_of(stanzas, rel)
                ids = [e["Id"] for folder, e, scope in declared if covers(scope, folder, rel)]
                if not ids:
                    # A file of a third-party folder that none of its
                    # components names: theirs all the same.
                    near = max((folder for folder, _, _ in declared if rel.startswith(folder + "/")),
                               key=len, default="")
                    if "3rdparty" in near.split("/"):
                        ids = [e["Id"] for folder, e, _ in declared if folder == near]
                if ids:
                    kinds[path] = tuple((i, stanza, ()) for i in ids)
                else:
                    kinds[path] = (("qtbase", stanza, spdx_licences(source, rel)),)
        return kinds[path]

    deps = ninja_deps(build)
    # Files that commands of the build made (resource sources, above all),
    # through to the files that they were made from.
    generated = {os.path.normpath(os.path.join(build, line.rsplit(": ", 1)[0]))
                 for line in ninja(build, "-t", "targets", "all").splitlines()
                 if line.endswith(": CUSTOM_COMMAND")}
    made_from = {}
    wanted = {p for ds in deps.values() for p in ds if p in generated}
    while wanted:
        found = ninja_inputs(build, sorted(os.path.relpath(p, build) for p in wanted))
        made_from.update({os.path.normpath(os.path.join(build, k)): v for k, v in found.items()})
        wanted = {p for v in found.values() for p in v if p in generated and p not in made_from}

    def sources_of(paths, seen):
        for p in paths:
            if p in seen:
                continue
            seen.add(p)
            yield p
            yield from sources_of(made_from.get(p, ()), seen)

    def object_kinds(obj):
        if obj not in deps:
            fail(f"the build's deps log knows nothing of {obj}")
        paths = list(deps[obj])
        # The precompiled header of the object's target.
        pch = os.path.join(os.path.dirname(obj.split(".dir/", 1)[0] + ".dir/x"), "cmake_pch.hxx.gch")
        paths += deps.get(pch, [])
        found = set()
        for p in sources_of(paths, set()):
            found.update(kind_of(p))
        return sorted(found, key=order)

    def order(kind):
        return kind[0], -1 if kind[1] is None else kind[1], kind[2]

    # The build's objects and archives, found in the prefix by their contents
    # (objects of the same bytes: what any of them holds).
    by_hash = collections.defaultdict(list)
    for obj in deps:
        if obj.endswith((".obj", ".o")) and os.path.isfile(os.path.join(build, obj)):
            by_hash[sha256(os.path.join(build, obj))].append(obj)
    archives = [line.split(": ", 1)[0] for line in ninja(build, "-t", "targets", "all").splitlines()
                if "STATIC_LIBRARY_LINKER" in line]
    members_of = ninja_inputs(build, archives)
    archive_of = {sha256(os.path.join(build, archive)): archive for archive in archives}

    found = {}
    for top, _, files in os.walk(prefix):
        for name in files:
            if not name.endswith((".a", ".obj", ".o")):
                continue
            path = os.path.join(top, name)
            rel = os.path.relpath(path, prefix)
            digest = sha256(path)
            if digest in by_hash:
                found[rel] = {"": sorted({k for obj in by_hash[digest] for k in object_kinds(obj)},
                                                   key=order)}
                continue
            if digest not in archive_of:
                fail(f"{rel} is none of the build's objects and archives")
            members = {}
            for member in members_of[archive_of[digest]]:
                obj = os.path.relpath(member, build)
                kinds_here = object_kinds(obj)
                name_in = os.path.basename(obj)
                # Members of one name: what either holds.
                members[name_in] = sorted(set(members.get(name_in, [])) | set(kinds_here), key=order)
            found[rel] = members

    # The licence files of Qt's own code.
    for k in {k for ks in kinds.values() for k in ks if k[0] == "qtbase"}:
        for f in k[2]:
            copy_file(source, f, prefix, package)
    data["members"].update({rel: {m: [[c, s, [os.path.join("files", package, f) for f in fs]]
                                      for c, s, fs in ks] for m, ks in ms.items()}
                            for rel, ms in found.items()})
    data["components"].update(components)
    data["stanzas"][package] = [{k: v for k, v in s.items() if k != "patterns"} for s in stanzas]
    data["licences"][package] = licences
    save(prefix, data)


def library(source, prefix, spec, ident, title, homepage, archive, licence_files):
    package, version = spec.split("=", 1)
    data = load(prefix)
    data["components"][ident] = {
        "title": f"{title} {upstream_version(version)}", "group": 2, "source": f"Debian's source package {package} {version}", "package": package,
        "homepage": homepage, "debian_copyright": copy_file(source, "debian/copyright", prefix, package),
        "licence_files": [copy_file(source, f, prefix, package) for f in licence_files]}
    if not os.path.isfile(os.path.join(prefix, archive)):
        fail(f"no {archive} in {prefix}")
    data["members"][archive] = {"*": [[ident, None, []]]}
    save(prefix, data)


def main(argv):
    if len(argv) == 5 and argv[0] == "qt":
        qt(*argv[1:])
    elif len(argv) >= 9 and argv[0] == "library":
        library(*argv[1:8], argv[8:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
