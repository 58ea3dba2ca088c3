# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""THIRD-PARTY-NOTICES.txt of the Windows program, from its link map.

  third_party_notices.py MAP OUTPUT BUILD_DIR PROGRAM

MAP is the linker's map of veltrix.exe (-Map): the archive members and the
object files that the link took. What lies in BUILD_DIR is the program's
own. What lies in a prefix that scripts/windows-prefixes.sh built (Qt, GMP
and MPFR) is found in the prefix's notices/provenance.json
(notice_sources.py): the components whose code each archive member and
object holds, their copyright and licence, and the licence files of their
source packages. What comes from this machine's Debian packages (GCC's and
MinGW-w64's run-time libraries) is found with dpkg, with the copyright file
of its package. A linked file that none of these explains is an error: no
code goes into the program without its notice.

The notices hold one section per component, and at the end the texts of
the licences in /usr/share/common-licenses that Debian's summaries refer
to. A licence text printed once is referred to after that.
"""

import collections
import json
import os
import re
import subprocess
import sys
import textwrap

RULE = "=" * 78
THIN = "-" * 78


def fail(message):
    sys.exit("third_party_notices.py: " + message)


def linked_files(map_path, build_dir):
    """(path, member) of every archive member the link took, and (path, "")
    of every object file; paths absolute and resolved."""
    linked, part = set(), None
    with open(map_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("Archive member included"):
                part = "members"
            elif line.startswith("Discarded input sections") or line.startswith("Memory Configuration"):
                part = None
            elif line.startswith("Linker script and memory map"):
                part = "load"
            elif part == "members" and line and not line[0].isspace():
                m = re.match(r"(.+?\.a)\(([^()]+)\)", line)
                if m:
                    linked.add((os.path.realpath(os.path.join(build_dir, m.group(1))), m.group(2)))
            elif part == "load" and line.startswith("LOAD "):
                path = os.path.realpath(os.path.join(build_dir, line[5:].strip()))
                if not path.endswith(".a"):
                    linked.add((path, ""))
    if not linked:
        fail(f"{map_path} names no linked file")
    return linked


def prefix_of(path, cache={}):
    """The prefix with notices that holds PATH, or None."""
    d = os.path.dirname(path)
    while d != os.path.dirname(d):
        if d not in cache:
            cache[d] = os.path.isfile(os.path.join(d, "notices", "provenance.json"))
        if cache[d]:
            return d
        d = os.path.dirname(d)
    return None


def packages_of(paths):
    """The Debian package of each path, by dpkg -S."""
    found = {}
    if paths:
        out = subprocess.run(["dpkg", "-S", *sorted(paths)], capture_output=True, text=True).stdout
        for line in out.splitlines():
            if line.startswith("diversion ") or ": " not in line:
                continue
            package, path = line.split(": ", 1)
            found[path] = package.split(",")[0].strip().split(":")[0]
    return found


def normalised(text):
    return " ".join(text.split())


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def listed(label, items):
    """LABEL, then the items wrapped and indented."""
    return [label, *textwrap.wrap(", ".join(items), 78, initial_indent="  ",
                                  subsequent_indent="  ", break_on_hyphens=False)]


def debian_text(field):
    """A licence text as a deb822 field holds it: its lines unindented, "."
    as an empty line."""
    lines = field.split("\n")[1:]
    return "\n".join("" if l.strip() == "." else l[1:] for l in lines)


class Notices:
    def __init__(self, program):
        self.program = program
        self.sections = []  # (title, lines)
        self.printed = {}  # a licence text, normalised: where it stands
        self.references = []  # the names in /usr/share/common-licenses referred to

    def section(self, title):
        self.sections.append((" ".join(title.split()), []))
        return self.sections[-1][1]

    def text(self, label, body):
        """A licence text in the last section, under its label, or where it
        stands already."""
        lines = self.sections[-1][1]
        for name in re.findall(r"/usr/share/common-licenses/([A-Za-z0-9][A-Za-z0-9.+_-]*[A-Za-z0-9+])", body):
            if name not in self.references:
                self.references.append(name)
        key = normalised(body)
        if key in self.printed:
            lines += ["", f"{label}: the same text as {self.printed[key]}."]
            return
        self.printed[key] = f"{label} in section {len(self.sections)}"
        lines += ["", THIN, label, THIN, "", *body.strip("\n").rstrip().splitlines()]

    def render(self):
        heading = f"{self.program} for Windows: third-party notices"
        out = [heading, "=" * len(heading), ""]
        out += textwrap.wrap(
            "veltrix.exe holds, beside the code of Veltrix itself, the code of the "
            "components below, which were linked into it when it was built. Each "
            "section names a component, the source package that it was built from, "
            "the libraries of it that the program holds, and its copyright holders "
            "and licence as its source package states them: Debian's summary of the "
            "package (debian/copyright) and the component's own licence files. The "
            "last section holds the licence texts that Debian's summaries refer to.", 78,
            break_on_hyphens=False)
        out += [""]
        out += textwrap.wrap(
            "Veltrix is free software under the GNU General Public License, version "
            "3 or later (COPYING.txt beside this file). Its complete source, from "
            "which the program can be built again and linked with other versions of "
            "the libraries below, is available from its developers, Veltrix "
            "developers <developers@veltrix.org>.", 78, break_on_hyphens=False)
        out += ["", "Contents", ""]
        out += [f"  {i}. {title}" for i, (title, _) in enumerate(self.sections, 1)]
        for i, (title, lines) in enumerate(self.sections, 1):
            out += ["", "", RULE, f"{i}. {title}", RULE, "", *lines]
        return "\n".join(out).rstrip() + "\n"


def from_prefixes(notices, uses, provenance):
    """The sections of the components of the prefixes, Qt's own first."""
    def order(item):
        (prefix, ident), _ = item
        c = provenance[prefix]["components"][ident]
        return c["group"], c["title"].lower()

    for (prefix, ident), use in sorted(uses.items(), key=order):
        data = provenance[prefix]
        c = data["components"][ident]
        lines = notices.section(c["title"])
        if c.get("version"):
            lines.append("Version: " + " ".join(c["version"].split()))
        lines.append(f"Source: {c['source']}")
        if c.get("homepage"):
            lines.append(f"Homepage: {c['homepage']}")
        lines += listed("In veltrix.exe from:", sorted(use["from"]))
        if c.get("copyright"):
            lines += ["Copyright:", *("  " + l.strip() for l in c["copyright"].splitlines() if l.strip())]
        if c.get("licence"):
            lines.append("Licence: " + " ".join(c["licence"].split()))

        # Debian's summary of the files that the program holds. Its
        # catch-all paragraph is Qt's own code, not a component's.
        package = c.get("package")
        stanzas = data["stanzas"].get(package, [])
        used = sorted({s for s, _ in use["kinds"] if s is not None})
        if ident != "qtbase":
            used = [s for s in used if stanzas[s]["Files"].split() != ["*"]]
        if used:
            holders, names = [], []
            for s in used:
                for l in stanzas[s].get("Copyright", "").splitlines():
                    if l.strip() and l.strip() not in holders:
                        holders.append(l.strip())
                name = stanzas[s].get("License", "").split("\n", 1)[0].strip()
                if name and name not in names:
                    names.append(name)
            lines += ["", "Debian's summary of these files (debian/copyright):", "Copyright:",
                      *("  " + h for h in holders), "License: " + "; ".join(names)]

        if c.get("debian_copyright"):
            notices.text("debian/copyright", read(os.path.join(prefix, "notices", c["debian_copyright"])))
        files = list(c.get("licence_files", []))
        for _, fs in sorted(use["kinds"]):
            files += [f for f in fs if f not in files]
        for f in files:
            notices.text(f.split("/", 2)[-1], read(os.path.join(prefix, "notices", f)))
        if not files and not c.get("debian_copyright"):
            # No licence file of its own: Debian's texts of its licences.
            licences = data["licences"].get(package, {})
            for s in used:
                field = stanzas[s].get("License", "")
                name = field.split("\n", 1)[0].strip()
                if debian_text(field).strip():
                    notices.text(f"Debian's text of the licence {name}", debian_text(field))
                    continue
                # "A or B": the paragraphs of A and of B where there is none of both.
                for part in [name] if name in licences else re.split(r"\s+(?:or|and)\s+", name):
                    if debian_text(licences.get(part, "")).strip():
                        notices.text(f"Debian's text of the licence {part}", debian_text(licences[part]))


def from_packages(notices, by_source):
    """The sections of the run-time libraries of this machine's packages."""
    for (source, version), entry in sorted(by_source.items()):
        package = sorted(entry["packages"])[0]
        copyright_file = f"/usr/share/doc/{package}/copyright"
        if not os.path.isfile(copyright_file):
            fail(f"the package {package} has no {copyright_file}")
        lines = notices.section(f"{source} {version}")
        lines.append(f"Source: Debian's source package {source} {version}, through its packages "
                     + ", ".join(sorted(entry["packages"])))
        lines += listed("In veltrix.exe from:", sorted(entry["from"]))
        notices.text(f"{package}: debian/copyright", read(copyright_file))


def licence_texts(notices):
    lines = notices.section("Licence texts")
    lines += textwrap.wrap(
        "The licences that Debian's summaries above name as files of "
        "/usr/share/common-licenses (on a Debian system), as they are there.", 78,
        break_on_hyphens=False)
    done = 0
    while done < len(notices.references):
        path = os.path.join("/usr/share/common-licenses", notices.references[done])
        done += 1
        if not os.path.isfile(path):
            fail(f"{path}, which a summary names, is not here")
        notices.text(path, read(path))


def main(argv):
    if len(argv) != 4:
        sys.exit(__doc__)
    map_path, output, build_dir, program = argv
    build_dir = os.path.realpath(build_dir)

    # What the link took, by where it comes from.
    uses = collections.defaultdict(lambda: {"from": set(), "kinds": set()})
    provenance, system, unexplained = {}, set(), []
    for path, member in sorted(linked_files(map_path, build_dir)):
        prefix = prefix_of(path)
        if prefix is None:
            if not path.startswith(build_dir + os.sep):
                system.add(path)
            continue
        if prefix not in provenance:
            with open(os.path.join(prefix, "notices", "provenance.json"), encoding="utf-8") as f:
                provenance[prefix] = json.load(f)
        members = provenance[prefix]["members"].get(os.path.relpath(path, prefix), {})
        kinds = members.get(member, members.get("*"))
        if kinds is None:
            unexplained.append(f"{path}({member})" if member else path)
            continue
        for component, stanza, files in kinds:
            use = uses[(prefix, component)]
            use["from"].add(os.path.basename(path))
            use["kinds"].add((stanza, tuple(files)))

    packages = packages_of(system)
    by_source = collections.defaultdict(lambda: {"from": set(), "packages": set()})
    for path in sorted(system):
        if path not in packages:
            unexplained.append(path)
            continue
        source = subprocess.run(
            ["dpkg-query", "-W", "-f=${source:Package}\t${source:Version}", packages[path]],
            check=True, capture_output=True, text=True).stdout
        entry = by_source[tuple(source.split("\t"))]
        entry["from"].add(os.path.basename(path))
        entry["packages"].add(packages[path])
    if unexplained:
        fail("no notice for what the link took from:\n  " + "\n  ".join(sorted(unexplained)))

    notices = Notices(program)
    from_prefixes(notices, uses, provenance)
    from_packages(notices, by_source)
    licence_texts(notices)
    # Windows' own line ends, for every editor there.
    with open(output, "w", encoding="utf-8", newline="\r\n") as f:
        f.write(notices.render())


if __name__ == "__main__":
    main(sys.argv[1:])
