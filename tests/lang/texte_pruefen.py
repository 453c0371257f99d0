#!/usr/bin/env python3
"""Compares the texts the program asks for with a language file.

Every key the sources ask for with Translate("Section", "Key", "German default") must have an
entry in the language file, and the entry must carry the same %d/%s placeholders in the same order
as the German default; otherwise the program falls back to German for it.

Keys are found where they are written as text: directly, through a file-local string constant,
through small helpers that pass their parameters on (also helpers defined in a header), as
alternatives of a "?:", as a numbered family ("Base." + std::to_string(i)) whose defaults stand in
an array, from a table of structs, or from a range-for over a braced list of pairs. What cannot be
told from the source is listed with --list-dynamic and not checked.

Usage: texte_pruefen.py SRC_DIR LANG_FILE [--list | --list-dynamic | --missing]
  --list          every key found, with its German default and where it is used
  --list-dynamic  the calls whose key is only known at run time
  --missing       the missing keys in the file's format, with the German text to translate
Exit status 0 when every key found is translated correctly, 1 otherwise.
"""

import pathlib
import re
import sys

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0", "a": "\a"}


def read_string_literal(text, pos):
    """Reads one C++ string literal starting at the opening quote; returns (value, end)."""
    assert text[pos] == '"'
    value = []
    i = pos + 1
    while text[i] != '"':
        if text[i] == "\\":
            nxt = text[i + 1]
            if nxt == "x":
                m = re.match(r"[0-9a-fA-F]+", text[i + 2:])
                value.append(chr(int(m.group(0), 16)))
                i += 2 + len(m.group(0))
                continue
            value.append(ESCAPES.get(nxt, nxt))
            i += 2
            continue
        value.append(text[i])
        i += 1
    return "".join(value), i + 1


def skip_comment(text, i):
    if text.startswith("//", i):
        end = text.find("\n", i)
        return len(text) if end < 0 else end
    if text.startswith("/*", i):
        return text.find("*/", i) + 2
    return i


def split_arguments(text, pos):
    """Splits the argument list that starts after the "(" at pos into raw argument texts."""
    args, depth, start, i = [], 0, pos, pos
    while i < len(text):
        c = text[i]
        j = skip_comment(text, i)
        if j != i:
            i = j
            continue
        if c == '"':
            _, i = read_string_literal(text, i)
            continue
        if c == "'":
            i = text.index("'", i + 2 if text[i + 1] == "\\" else i + 1) + 1
            continue
        if c in "([{":
            depth += 1
        elif c in ")]}":
            if depth == 0:
                args.append(text[start:i])
                return args, i + 1
            depth -= 1
        elif c == "," and depth == 0:
            args.append(text[start:i])
            start = i + 1
        i += 1
    raise ValueError("unbalanced call")


def literal_value(arg, constants):
    """The text of an argument made only of string literals or a known constant, else None."""
    arg = arg.strip()
    if re.fullmatch(r"[A-Za-z_]\w*", arg):
        return constants.get(arg)
    parts, i = [], 0
    while i < len(arg):
        j = skip_comment(arg, i)
        if j != i:
            i = j
        elif arg[i].isspace():
            i += 1
        elif arg.startswith('u8"', i):
            value, i = read_string_literal(arg, i + 2)
            parts.append(value)
        elif arg[i] == '"':
            value, i = read_string_literal(arg, i)
            parts.append(value)
        else:
            return None
    return "".join(parts) if parts else None


CONSTANT = re.compile(
    r"(?:constexpr|const)\s+(?:std::string_view|std::string|const\s+char\s*\*|char\s+const\s*\*|auto)\s+"
    r"(?:const\s+)?([A-Za-z_]\w*)\s*=\s*((?:\"(?:[^\"\\]|\\.)*\"\s*)+);")


def file_constants(text):
    found = {}
    for m in CONSTANT.finditer(text):
        value = literal_value(m.group(2), {})
        found.setdefault(m.group(1), set()).add(value)
    # A name bound to different texts in one file cannot be resolved without scopes.
    return {name: values.pop() for name, values in found.items() if len(values) == 1}


CALL = re.compile(r"(?<![\w.>:])Translate\s*\(")
NUMBER = "{n}"  # stands for a number appended at run time


def split_top(expr, sep):
    """Splits expr at the separator sep outside brackets and string literals."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(expr):
        c = expr[i]
        j = skip_comment(expr, i)
        if j != i:
            i = j
            continue
        if c == '"':
            _, i = read_string_literal(expr, i)
            continue
        if c in "([{<" and not (c == "<" and sep == "<"):
            depth += 1 if c != "<" or re.match(r"\w", expr[i - 1:i] or " ") else 0
        elif c in ")]}>" and depth > 0:
            depth -= 1 if c != ">" or expr[i - 1:i] != "-" else 0
        elif depth == 0 and expr.startswith(sep, i) and not expr.startswith("::", i) and \
                not (sep == ":" and expr[i - 1:i] == ":"):
            parts.append(expr[start:i])
            start = i + len(sep)
        i += 1
    parts.append(expr[start:])
    return parts


def strip_comments(expr):
    out, i = [], 0
    while i < len(expr):
        j = skip_comment(expr, i)
        if j != i:
            i = j
            continue
        if expr[i] == '"':
            _, end = read_string_literal(expr, i)
            out.append(expr[i:end])
            i = end
            continue
        out.append(expr[i])
        i += 1
    return "".join(out).strip()


class Unbound(Exception):
    """A parameter of the function around the call: its callers know the text."""

    def __init__(self, name):
        super().__init__(name)
        self.name = name


class Scope:
    """What names mean at one place in a file: constants, parameters bound at a call."""

    def __init__(self, path, text, pos, constants, bindings=None):
        self.path, self.text, self.pos, self.constants = path, text, pos, constants
        self.bindings = bindings or {}

    def local_initializer(self, name):
        before = self.text[:self.pos]
        found = None
        for m in re.finditer(r"\b" + re.escape(name) + r"\s*=\s*([^;{]*);", before):
            found = m.group(1)
        return found

    def elements(self, name):
        """The element texts of the braced initializer of an array or list called name."""
        found = None
        for m in re.finditer(r"\b" + re.escape(name) + r"\s*(?:\[\w*\])?\s*=\s*\{", self.text):
            if found is None or m.start() < self.pos:
                found = m
        if found is None:
            return None
        items = [strip_comments(i) for i in split_arguments(self.text, found.end())[0]]
        items = [i for i in items if i]
        # std::array is written with double braces: the outer pair holds the list.
        if len(items) == 1 and items[0].startswith("{") and items[0].count("{") > 1:
            items = [strip_comments(i) for i in split_arguments(items[0], 1)[0] if strip_comments(i)]
        return items

    def array(self, name):
        values = []
        for item in self.elements(name) or []:
            value = literal_value(item.strip("{} \n"), {})
            if value is None:
                return None
            values.append(value)
        return values or None

    def members(self, array, member):
        """The field member of every element of an array of structs written in braces."""
        for m in re.finditer(r"struct\s+\w+\s*\{([^{}]*)\}", self.text):
            fields = [re.findall(r"\w+", d)[-1] for d in m.group(1).split(";") if re.findall(r"\w+", d)]
            if member in fields:
                index = fields.index(member)
                break
        else:
            return None
        values = []
        for item in self.elements(array) or []:
            if not item.startswith("{"):
                return None
            fields = split_arguments(item, 1)[0]
            value = literal_value(fields[index], {}) if index < len(fields) else None
            if value is None:
                return None
            values.append(value)
        return values or None

    def loop_list(self, name):
        """The braced list a range-for with a structured binding walks, and the binding's
        names, when name is one of them."""
        found = None
        for m in re.finditer(r"for\s*\(\s*(?:const\s+)?auto\s*&{0,2}\s*\[([^\]]*)\]\s*:", self.text[:self.pos]):
            names = [n.strip() for n in m.group(1).split(",")]
            if name in names:
                found = (m, names)
        if found is None:
            return None
        m, names = found
        start = self.text.index("{", m.end())
        items = [strip_comments(i) for i in split_arguments(self.text, start + 1)[0]]
        tuples = []
        for item in items:
            inner = re.sub(r"^(?:std::pair\s*(?:<[^>]*>)?)?\s*\{", "", item)
            if inner == item:
                return None
            tuples.append(split_arguments(inner + ")", 0)[0][: len(names)])
        return names, tuples


def expand(expr, scope, depth=0):
    """Every text the expression can have, or None when it cannot be told from the source."""
    expr = strip_comments(expr)
    if depth > 6 or not expr:
        return None
    question = split_top(expr, "?")
    if len(question) == 2:
        branches = split_top(question[1], ":")
        if len(branches) == 2:
            first, second = expand(branches[0], scope, depth + 1), expand(branches[1], scope, depth + 1)
            return None if first is None or second is None else first + second
        return None
    pieces = split_top(expr, "+")
    if len(pieces) > 1:
        result = [""]
        for piece in pieces:
            values = expand(piece, scope, depth + 1)
            if values is None:
                return None
            result = [r + v for r in result for v in values]
        return result
    value = literal_value(expr, {})
    if value is not None:
        return [value]
    if expr.startswith("(") and expr.endswith(")"):
        return expand(expr[1:-1], scope, depth + 1)
    m = re.fullmatch(r"std::to_string\s*\((.*)\)", expr, re.S)
    if m:
        bound = scope.bindings.get(m.group(1).strip())
        if bound and re.fullmatch(r"\s*\d+\s*", bound[1]):
            return [bound[1].strip()]
        return [NUMBER]
    m = re.fullmatch(r"([A-Za-z_]\w*)\s*(\[.*\])?\s*\.\s*([A-Za-z_]\w*)", expr, re.S)
    if m:
        array = m.group(1)
        if not m.group(2):
            initializer = scope.local_initializer(array)
            inner = re.fullmatch(r"\s*([A-Za-z_]\w*)\s*\[.*\]\s*", initializer or "", re.S)
            if not inner:
                return None
            array = inner.group(1)
        return scope.members(array, m.group(3))
    m = re.fullmatch(r"(?:std::string(?:_view)?\s*)?\(?\s*([A-Za-z_]\w*)\s*\)?", expr)
    if m:
        name = m.group(1)
        if name in scope.bindings:
            caller_scope, argument = scope.bindings[name]
            return expand(argument, caller_scope, depth + 1)
        if name in scope.constants:
            return [scope.constants[name]]
        initializer = scope.local_initializer(name)
        if initializer:
            return expand(initializer, scope, depth + 1)
        if re.fullmatch(r"A[A-Z]\w*", name) or scope.loop_list(name):
            raise Unbound(name)
        return None
    m = re.fullmatch(r"([A-Za-z_]\w*)\s*\[.*\]", expr, re.S)
    if m:
        return scope.array(m.group(1))
    return None


def pair_keys(keys, defaults):
    """(key, default) pairs; a numbered key family takes its defaults from the array in order."""
    if keys is None:
        return None
    if len(keys) == 1 and NUMBER in keys[0] and defaults:
        return [(keys[0].replace(NUMBER, str(i)), d) for i, d in enumerate(defaults)]
    if any(NUMBER in k for k in keys):
        return None
    if defaults is not None and len(defaults) == len(keys):
        return list(zip(keys, defaults))
    return [(k, defaults[0] if defaults and len(defaults) == 1 else None) for k in keys]


PARAMETER = re.compile(r"(?:[\w:<>\s,*&]*?)\b([A-Za-z_]\w*)\s*(?:=[^,]*)?$")


def enclosing_function(text, pos, name):
    """Name, parameter names and call region of the innermost function or lambda at pos that
    takes the parameter name."""
    best = None
    pattern = re.compile(r"\b([A-Za-z_]\w*)\s*(=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:const\s*)?"
                         r"(?:->\s*[\w:<>]+\s*)?\{")
    for m in pattern.finditer(text, 0, pos):
        params = []
        for raw in m.group(3).split(","):
            p = PARAMETER.search(raw.strip())
            if p:
                params.append(p.group(1))
        if name in params:
            # A lambda is called only in the function that holds it.
            end = len(text)
            if m.group(2):
                close = re.compile(r"^}", re.M).search(text, m.end())
                end = close.start() if close else end
            best = (m.group(1), params, m.start(), end)
    return best


def calls_in(text, name, skip, end):
    for m in re.finditer(r"(?<![\w.>:])" + re.escape(name) + r"\s*\(", text[:end]):
        if m.start() == skip:
            continue
        try:
            args, _ = split_arguments(text, m.end())
        except (ValueError, IndexError):
            continue
        yield m.start(), args


class Sources:
    """The source files with their texts and file-local constants."""

    def __init__(self, src_dir):
        self.files = {}
        for path in sorted(pathlib.Path(src_dir).rglob("*")):
            if path.suffix in (".cpp", ".h") and path.is_file():
                text = path.read_text(encoding="utf-8")
                self.files[path] = (text, file_constants(text))

    def users(self, header):
        """The header itself and every file that includes it."""
        pattern = re.compile(r'#include\s+"(?:[^"]*/)?' + re.escape(header.name) + '"')
        return [p for p, (text, _) in self.files.items() if p == header or pattern.search(text)]


def translate_calls(src_dir):
    """Yields (file, line, section, key, default, raw_args); section/key None when unknown."""
    sources = Sources(src_dir)
    for path, (text, constants) in sources.files.items():
        for m in CALL.finditer(text):
            line = text.count("\n", 0, m.start()) + 1
            before = text[max(0, m.start() - 40):m.start()]
            if re.search(r"std::string\s+$", before):
                continue  # the definition itself
            try:
                args, _ = split_arguments(text, m.end())
            except (ValueError, IndexError):
                continue
            if len(args) != 3:
                continue
            scope = Scope(path, text, m.start(), constants)
            yield from resolve(sources, line, args, scope, scope, 0)


def resolve(sources, line, args, scope, frontier, depth):
    """Expands the arguments of a Translate call; where they are parameters of the function
    around it (frontier), every call of that function is followed. A helper defined in a header
    is followed into the files that include it."""
    try:
        sections = expand(args[0], scope)
        pairs = pair_keys(expand(args[1], scope), expand(args[2], scope))
    except Unbound as unbound:
        loop = frontier.loop_list(unbound.name) if unbound.name not in frontier.bindings else None
        if loop is not None:
            names, tuples = loop
            for values in tuples:
                frontier.bindings = {n: (frontier, v) for n, v in zip(names, values)}
                yield from resolve(sources, line, args, scope, frontier, depth + 1)
            frontier.bindings = {}
            return
        function = enclosing_function(frontier.text, frontier.pos, unbound.name) if depth < 4 else None
        if function is None:
            yield frontier.path, line, None, None, None, args
            return
        name, params, start, end = function
        files = sources.users(frontier.path) if frontier.path.suffix == ".h" else [frontier.path]
        for path in files:
            text, constants = sources.files[path]
            same = path == frontier.path
            for call_pos, call_args in calls_in(text, name, start if same else -1, end if same else len(text)):
                if len(call_args) > len(params):
                    continue
                caller = Scope(path, text, call_pos, constants)
                frontier.bindings = {p: (caller, a) for p, a in zip(params, call_args)}
                call_line = text.count("\n", 0, call_pos) + 1
                yield from resolve(sources, call_line, args, scope, caller, depth + 1)
        frontier.bindings = {}
        return
    except (ValueError, IndexError):
        # Code this reader does not understand is listed, never a reason to stop.
        yield frontier.path, line, None, None, None, args
        return
    if sections and len(sections) == 1 and pairs is not None:
        for key, default in pairs:
            yield frontier.path, line, sections[0], key, default, args
    else:
        yield frontier.path, line, None, None, None, args


def decode_value(value):
    out, i = [], 0
    while i < len(value):
        if value[i] == "\\" and i + 1 < len(value):
            out.append({"\\": "\\", "n": "\r\n", "r": "\r", "t": "\t"}.get(value[i + 1], value[i:i + 2]))
            i += 2
        else:
            out.append(value[i])
            i += 1
    return "".join(out)


def read_language_file(path):
    """The entries as the program reads them: lower-cased "section.key" to (name, value)."""
    entries, section = {}, ""
    data = pathlib.Path(path).read_bytes().decode("utf-8", errors="replace")
    if data.startswith("\ufeff"):
        data = data[1:]
    for raw in re.split(r"\r\n|\n|\r", data):
        line = raw.strip(" \t\x00\x01\x02\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x1f")
        if not line or line[0] in ";#":
            continue
        if len(line) >= 2 and line[0] == "[" and line[-1] == "]":
            section = line[1:-1].strip()
            continue
        eq = raw.find("=")
        if not section or eq <= 0:
            continue
        key = raw[:eq].strip()
        if not key:
            continue
        name = (section + "." + key).lower()
        value = decode_value(raw[eq + 1:])
        if value == "":
            entries.pop(name, None)
        else:
            entries[name] = (section + "." + key, value)
    return entries


def placeholders(text):
    out, i = [], 0
    while i + 1 < len(text):
        if text[i] == "%":
            if text[i + 1] in "ds":
                out.append(text[i + 1])
            i += 2
        else:
            i += 1
    return "".join(out)


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    src_dir, lang_file = argv[1], argv[2]
    mode = argv[3] if len(argv) > 3 else ""
    entries = read_language_file(lang_file)
    literal, dynamic = {}, []
    for path, line, section, key, default, args in translate_calls(src_dir):
        where = f"{pathlib.Path(path).relative_to(src_dir)}:{line}"
        if section is None or key is None:
            dynamic.append((where, ", ".join(" ".join(a.split()) for a in args)))
            continue
        literal.setdefault((section, key), []).append((where, default))

    if mode == "--list-dynamic":
        for where, args in dynamic:
            print(f"{where}\tTranslate({args})")
        return 0
    if mode == "--list":
        for (section, key), uses in sorted(literal.items()):
            print(f"[{section}] {key}\t{uses[0][1]!r}\t{uses[0][0]}")
        return 0

    problems = []
    missing = []
    for (section, key), uses in sorted(literal.items()):
        defaults = {d for _, d in uses if d is not None}
        if defaults and not any(d.strip() for d in defaults):
            continue  # a blank text needs no translation, and a blank value would not count
        entry = entries.get(f"{section}.{key}".lower())
        if entry is None or not entry[1].strip():
            missing.append((section, key, sorted(defaults)[0] if defaults else None, uses[0][0]))
            problems.append(f"missing: [{section}] {key} (used in {uses[0][0]})")
            continue
        for default in sorted(defaults):
            if placeholders(entry[1]) != placeholders(default):
                problems.append(
                    f"placeholders differ: [{section}] {key}: "
                    f"'{placeholders(entry[1])}' in the file, '{placeholders(default)}' in {uses[0][0]}")
    if mode == "--missing":
        current = None
        for section, key, default, where in missing:
            if section != current:
                print(f"\n[{section}]")
                current = section
            text = (default or "").replace("\\", "\\\\").replace("\r\n", "\\n").replace("\n", "\\n")
            print(f"{key}={text}")
        return 0
    for problem in problems:
        print(problem)
    print(f"{len(literal)} literal keys checked, {len(problems)} problem(s), "
          f"{len(dynamic)} call(s) with keys built at run time not checked")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
