#!/usr/bin/env python3
"""Finds functions whose return type is deduced and that return a sum.

With QT_USE_QSTRINGBUILDER a `+` of strings is a builder that refers to its
operands; returned from a lambda or an `auto` function without a declared
return type, it outlives the temporaries it refers to and reads freed memory
when it is finally turned into a string. Such a function must name its return
type (`-> QString`). Sums of numbers are held to the same rule: the check
cannot tell them apart, and naming the type costs nothing.

    python3 tests/stringbuildercheck.py DIR...   prints file:line of each and fails
"""
import os
import re
import sys


def strip(text):
    """Blanks comments and the insides of string and character literals,
    keeping line breaks and the quotes, so that offsets keep their lines."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_') or text[i - 1] in "uU8L"):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('"' + re.sub(r"[^\n]", " ", text[i + 1:end - 1]) + '"')
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and text[i - 2:i] not in ("u8",) and text[i - 1] not in "uUL":
                out.append(c)  # a digit separator
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching(text, at, open_, close):
    depth = 0
    for k in range(at, len(text)):
        if text[k] == open_:
            depth += 1
        elif text[k] == close:
            depth -= 1
            if depth == 0:
                return k
    return -1


# A lambda: the capture list, then its parameters or straight its body.
LAMBDA = re.compile(r"\[[^\[\]{};]*\]\s*(?=[({]|mutable\b|->)")
# A function whose declared return type is `auto` (or `decltype(auto)`).
AUTO_FUNCTION = re.compile(r"(?:^|[\s;{}(,])(?:static\s+|inline\s+|constexpr\s+|const\s+)*(?:decltype\s*\(\s*auto\s*\)|auto)\s*&?\s+([A-Za-z_][\w:]*)\s*\(", re.M)


def bodies(text):
    """Yields (start of the head, body start, body end) of every function
    whose return type is deduced."""
    for m in LAMBDA.finditer(text):
        if m.start() > 0 and (text[m.start() - 1].isalnum() or text[m.start() - 1] in "_)]"):
            continue  # a subscript, not a capture list
        close = m.end() - 1
        if text[m.end()] == "(":
            close = matching(text, m.end(), "(", ")")
            if close < 0:
                continue
        head = re.match(r"[\s\w&]*", text[close + 1:])
        after = close + 1 + head.end()
        if after < len(text) and text[after] == "{":
            end = matching(text, after, "{", "}")
            if end > 0:
                yield m.start(), after, end
    for m in AUTO_FUNCTION.finditer(text):
        close = matching(text, m.end() - 1, "(", ")")
        if close < 0:
            continue
        head = re.match(r"[\s\w&]*", text[close + 1:])
        after = close + 1 + head.end()
        if after < len(text) and text[after] == "{":
            end = matching(text, after, "{", "}")
            if end > 0:
                yield m.start(1), after, end


def sums(text, start, end):
    """Offsets of the return statements in text[start:end] whose expression
    holds a `+` outside brackets (not `++` or `+=`), leaving nested lambdas
    to their own check."""
    found = []
    for m in re.finditer(r"\breturn\b", text[start:end]):
        at = start + m.end()
        depth, k = 0, at
        while k < end:
            c = text[k]
            if c in "([{":
                depth += 1
            elif c in ")]}":
                depth -= 1
                if depth < 0:
                    break
            elif c == ";" and depth == 0:
                break
            elif c == "+" and depth == 0:
                before, after = text[k - 1], text[k + 1] if k + 1 < end else ""
                if before != "+" and after not in "+=" and not _unary(text, k):
                    found.append(start + m.start())
                    break
            k += 1
    return found


def _unary(text, k):
    j = k - 1
    while j >= 0 and text[j].isspace():
        j -= 1
    return j < 0 or text[j] in "(,=?:&|!<>+-*/%^~{;" or text[j - 5:j + 1] == "return"


def check(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip(f.read())
    inner = []
    faults = set()
    for head, body, end in bodies(text):
        inner.append((body, end))
    for body, end in inner:
        nested = [(b, e) for b, e in inner if body < b and e < end]
        for at in sums(text, body, end):
            if not any(b < at < e for b, e in nested):
                faults.add(text.count("\n", 0, at) + 1)
    return sorted(faults)


def main(dirs):
    status = 0
    for top in dirs:
        for folder, _, files in sorted(os.walk(top)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                for line in check(path):
                    print(f"{path}:{line}: returns a sum from a function whose return type is deduced; name the type (-> QString)")
                    status = 1
    if status == 0:
        print("no function with a deduced return type returns a sum")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:] or ["."]))
