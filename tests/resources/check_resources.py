#!/usr/bin/env python3
"""Checks of the resource files that want XML parsing or PNG decoding.

  check_resources.py manifest FILE      the application manifest declares
                                        exactly the items it must, and the
                                        checker rejects each faulty variant
  check_resources.py icon-pixels DIR    the bitmaps in tetraeder.ico show
                                        exactly the pixels of the rendered
                                        PNGs, and every icon PNG has soft edges
  check_resources.py rc WINDRES DIR OUT compiles DIR/tetraeder.rc with the
                                        resource compiler WINDRES into OUT and
                                        checks what the program file would get

Exit status 0 when everything holds, 1 with the problems on stderr.
"""

import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
import zlib

ASM_V1 = "urn:schemas-microsoft-com:asm.v1"
TRUST_NAMESPACES = ("urn:schemas-microsoft-com:asm.v2", "urn:schemas-microsoft-com:asm.v3")

COMMON_CONTROLS = {
    "type": "win32",
    "name": "Microsoft.Windows.Common-Controls",
    "version": "6.0.0.0",
    "processorArchitecture": "*",
    "publicKeyToken": "6595b64144ccf1df",
    "language": "*",
}

# Every element the manifest may contain; anything else (DPI awareness,
# supported-OS lists, ...) is a fault.
ALLOWED_ELEMENTS = {
    "assembly", "assemblyIdentity", "description", "dependency", "dependentAssembly",
    "trustInfo", "security", "requestedPrivileges", "requestedExecutionLevel",
}


def local(tag):
    return tag.rsplit("}", 1)[-1]


def namespace(tag):
    return tag[1:].split("}", 1)[0] if tag.startswith("{") else ""


def manifest_problems(data):
    """Returns a list of what is wrong with the manifest given as bytes."""
    problems = []
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError:
        return ["not UTF-8"]
    declaration = re.match(r'<\?xml[^>]*\?>', text)
    if not declaration or not re.search(r'encoding="UTF-8"', declaration.group(0), re.I):
        problems.append("XML declaration does not say UTF-8")
    try:
        root = ET.fromstring(data)
    except ET.ParseError as e:
        return problems + ["not well-formed XML: %s" % e]

    if root.tag != "{%s}assembly" % ASM_V1:
        problems.append("root element is %s, not assembly in %s" % (root.tag, ASM_V1))
    if root.attrib.get("manifestVersion") != "1.0":
        problems.append("manifestVersion is not 1.0")

    for element in root.iter():
        if local(element.tag) not in ALLOWED_ELEMENTS:
            problems.append("unexpected element %s" % local(element.tag))

    children = [local(child.tag) for child in root]
    if children != ["assemblyIdentity", "description", "dependency", "trustInfo"]:
        problems.append("assembly holds %s, not identity, description, dependency, trust information" % children)

    identity = root.find("{%s}assemblyIdentity" % ASM_V1)
    if identity is not None:
        attrs = dict(identity.attrib)
        name = attrs.pop("name", "")
        version = attrs.pop("version", "")
        if attrs != {"processorArchitecture": "*", "type": "win32"}:
            problems.append("assembly identity is %s" % identity.attrib)
        # Four numbers; which ones, check_version.py compares with the project's.
        if not re.fullmatch(r"\d+\.\d+\.\d+\.\d+", version):
            problems.append("assembly identity version %r is not four numbers" % version)
        if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*(\.[A-Za-z][A-Za-z0-9]*)+", name):
            problems.append("assembly identity name %r is not a dotted name" % name)

    description = root.find("{%s}description" % ASM_V1)
    if description is not None:
        sentence = (description.text or "").strip()
        if not re.fullmatch(r"[A-Z][^.!?]*[.!?]", sentence) or len(description):
            problems.append("description %r is not one sentence of text" % sentence)

    dependencies = root.findall("{%s}dependency" % ASM_V1)
    assemblies = [d for dep in dependencies for d in dep]
    identities = [i for a in assemblies for i in a]
    if (len(dependencies) != 1 or len(assemblies) != 1 or len(identities) != 1
            or local(assemblies[0].tag) != "dependentAssembly"
            or identities[0].tag != "{%s}assemblyIdentity" % ASM_V1
            or dict(identities[0].attrib) != COMMON_CONTROLS):
        problems.append("the one dependency is not common controls 6.0.0.0 as required")

    trust = [child for child in root if local(child.tag) == "trustInfo"]
    levels = [e for t in trust for e in t.iter() if local(e.tag) == "requestedExecutionLevel"]
    if len(trust) != 1 or namespace(trust[0].tag) not in TRUST_NAMESPACES:
        problems.append("trust information missing or in the wrong namespace")
    elif [local(e.tag) for e in trust[0].iter()] != ["trustInfo", "security", "requestedPrivileges",
                                                   "requestedExecutionLevel"]:
        problems.append("trust information is not security/requestedPrivileges/requestedExecutionLevel")
    if len(levels) != 1 or dict(levels[0].attrib) != {"level": "asInvoker", "uiAccess": "false"}:
        problems.append("requested execution level is not asInvoker without UI access")
    return problems


# Faulty variants of a good manifest, each of which the checker must reject.
MUTATIONS = [
    ("DPI awareness declared", lambda t: t.replace(
        "</assembly>",
        '<application xmlns="urn:schemas-microsoft-com:asm.v3"><windowsSettings>'
        '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'
        "</windowsSettings></application></assembly>")),
    ("supported-OS list", lambda t: t.replace(
        "</assembly>",
        '<compatibility xmlns="urn:schemas-microsoft-com:compatibility.v1"><application>'
        '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/></application></compatibility></assembly>')),
    ("elevation requested", lambda t: t.replace('"asInvoker"', '"requireAdministrator"')),
    ("UI access", lambda t: t.replace('uiAccess="false"', 'uiAccess="true"')),
    ("old common controls", lambda t: t.replace('version="6.0.0.0"', 'version="5.82.0.0"')),
    ("wrong public key token", lambda t: t.replace("6595b64144ccf1df", "6595b64144ccf1de")),
    ("dependency without language", lambda t: t.replace(' language="*"', "")),
    ("identity version of three numbers", lambda t: re.sub(r'(<assemblyIdentity version="\d+\.\d+\.\d+)\.\d+"', r'\1"', t, count=1)),
    ("identity without version", lambda t: re.sub(r'(<assemblyIdentity) version="[^"]*"', r"\1", t, count=1)),
    ("identity for x86 only", lambda t: t.replace('processorArchitecture="*" name', 'processorArchitecture="x86" name', 1)),
    ("name not dotted", lambda t: re.sub(r'name="[^"]*" type="win32"/>', 'name="Tetraeder" type="win32"/>', t, count=1)),
    ("no description", lambda t: re.sub(r"<description>.*?</description>", "", t)),
    ("two sentences", lambda t: re.sub(r"(<description>)", r"\1Two. Sentences. ", t)),
    ("not well-formed", lambda t: t.replace("</dependency>", "")),
    ("declared as UTF-16", lambda t: t.replace('encoding="UTF-8"', 'encoding="UTF-16"')),
    ("wrong root namespace", lambda t: t.replace(ASM_V1, "urn:schemas-microsoft-com:asm.v2", 1)),
]


def check_manifest(path):
    with open(path, "rb") as f:
        data = f.read()
    problems = manifest_problems(data)
    text = data.decode("utf-8", "replace")
    for label, mutate in MUTATIONS:
        variant = mutate(text)
        if variant == text:
            problems.append("mutation %r changed nothing; the manifest no longer has what it alters" % label)
        elif not manifest_problems(variant.encode("utf-8")):
            problems.append("checker accepts a manifest with fault: %s" % label)
    return problems


def png_pixels(path):
    """(width, height, rows of RGBA bytes) of an 8-bit RGBA, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    chunks, pos = {}, 8
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        chunks.setdefault(kind, []).append(data[pos + 8:pos + 8 + length])
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    assert (depth, colour, interlace) == (8, 6, 0), path
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride, bpp = width * 4, 4
    rows, prior = [], bytes(stride)
    for y in range(height):
        filter_type = raw[y * (stride + 1)]
        cur = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = cur[i - bpp] if i >= bpp else 0
            b = prior[i]
            c = prior[i - bpp] if i >= bpp else 0
            if filter_type == 1:
                cur[i] = (cur[i] + a) & 255
            elif filter_type == 2:
                cur[i] = (cur[i] + b) & 255
            elif filter_type == 3:
                cur[i] = (cur[i] + (a + b) // 2) & 255
            elif filter_type == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                cur[i] = (cur[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(cur))
        prior = cur
    return width, height, rows


def check_icon_pixels(folder):
    problems = []
    for size in (256, 128, 64, 48, 32, 16):
        _, _, rows = png_pixels("%s/tetraeder_%d.png" % (folder, size))
        alphas = {row[x] for row in rows for x in range(3, len(row), 4)}
        if not (0 in alphas and 255 in alphas and any(0 < a < 255 for a in alphas)):
            problems.append("tetraeder_%d.png: alpha lacks transparent, opaque or soft values" % size)

    with open("%s/tetraeder.ico" % folder, "rb") as f:
        ico = f.read()
    _, _, count = struct.unpack("<HHH", ico[:6])
    for i in range(count):
        width, _, _, _, _, _, length, offset = struct.unpack("<BBBBHHII", ico[6 + 16 * i:22 + 16 * i])
        if width == 0:
            continue  # the 256 px image is the PNG file itself (checked elsewhere)
        _, _, rows = png_pixels("%s/tetraeder_%d.png" % (folder, width))
        pixels = ico[offset + 40:offset + 40 + 4 * width * width]
        expected = b"".join(bytes(row[x + k] for x in range(0, len(row), 4) for k in (2, 1, 0, 3))
                            for row in reversed(rows))
        if pixels != expected:
            problems.append("%d px bitmap is not tetraeder_%d.png stored bottom-up as BGRA" % (width, width))
    return problems


def read_res(data):
    """The resources of a compiled .res file as {(type, name): (language, bytes)}."""
    def name_or_id(at):
        if struct.unpack_from("<H", data, at)[0] == 0xFFFF:
            return struct.unpack_from("<H", data, at + 2)[0], at + 4
        end = at
        while struct.unpack_from("<H", data, end)[0] != 0:
            end += 2
        return data[at:end].decode("utf-16-le"), end + 2

    resources, pos = {}, 0
    while pos < len(data):
        size, header_size = struct.unpack_from("<II", data, pos)
        kind, at = name_or_id(pos + 8)
        name, at = name_or_id(at)
        at = (at + 3) & ~3
        language = struct.unpack_from("<H", data, at + 6)[0]
        if size or kind != 0:  # the file starts with an empty entry
            resources[(kind, name)] = (language, data[pos + header_size:pos + header_size + size])
        pos = (pos + header_size + size + 3) & ~3
    return resources


def check_compiled_rc(windres, folder, out):
    try:
        subprocess.run([windres, "--preprocessor=gcc", "--preprocessor-arg=-E", "--preprocessor-arg=-xc",
                        "--preprocessor-arg=-DRC_INVOKED", "-O", "res", "%s/tetraeder.rc" % folder, out],
                       check=True, cwd=folder)
    except FileNotFoundError:
        return ["the resource compiler %s is not installed (scripts/install_deps.sh test installs it)" % windres]
    with open(out, "rb") as f:
        resources = read_res(f.read())

    def source(name):
        with open("%s/%s" % (folder, name), "rb") as f:
            return f.read()

    ico = source("tetraeder.ico")
    count = struct.unpack_from("<H", ico, 4)[0]
    # The icon group: the file's directory with each offset replaced by the image id 1, 2, ...
    group = ico[:6] + b"".join(ico[6 + 16 * i:6 + 16 * i + 12] + struct.pack("<H", i + 1) for i in range(count))
    expected = {(14, "MAINICON"): group, (10, "BTN_CLOSE"): source("btn_close.png"),
                (24, 1): source("tetraeder.manifest")}
    for i in range(count):
        length, offset = struct.unpack_from("<II", ico, 6 + 16 * i + 8)
        expected[(3, i + 1)] = ico[offset:offset + length]

    problems = []
    for key in sorted(set(expected) | set(resources), key=str):
        if key not in resources:
            problems.append("resource %s missing" % (key,))
        elif key not in expected:
            problems.append("unexpected resource %s" % (key,))
        elif resources[key][1] != expected[key]:
            problems.append("resource %s does not hold what it should" % (key,))
        elif resources[key][0] != 0:
            problems.append("resource %s has language %#x, not neutral" % (key, resources[key][0]))
    return problems


def main(argv):
    commands = {"manifest": (3, check_manifest), "icon-pixels": (3, check_icon_pixels), "rc": (5, check_compiled_rc)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) != commands[argv[1]][0]:
        sys.stderr.write(__doc__)
        return 2
    problems = commands[argv[1]][1](*argv[2:])
    for p in problems:
        sys.stderr.write(p + "\n")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
