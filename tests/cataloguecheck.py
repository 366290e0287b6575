#!/usr/bin/env python3
"""Checks the translation catalogues against the code.

    cataloguecheck.py LUPDATE SRC_DIR TS_FILE...

Runs lupdate over SRC_DIR into a scratch catalogue (the texts the code shows
now) and fails, naming context and source, on a catalogue that
  - lacks a text of the code, or keeps one the code no longer has;
  - has a text unfinished or empty;
  - has placeholders (%1, %2, ...) other than its source's;
  - drops or adds the line breaks of a message box's text (CR LF), or runs a
    longer text into one line;
  - gives a caption with one shortcut ("&File") none or several.
Shortcut clashes inside one menu are checked by the layout test, which sees
the menus as they are built.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def text_of(element):
    """An element's text, <byte value="xd"/> (a carriage return) included."""
    if element is None:
        return ''
    out = element.text or ''
    for child in element:
        if child.tag == 'byte':
            value = child.get('value', '')
            out += chr(int(value[1:], 16) if value.startswith('x') else int(value))
        out += child.tail or ''
    return out


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            yield name, message


def placeholders(text):
    return sorted(re.findall(r'%\d+', text))


def shortcuts(text):
    return len(re.findall(r'&[^&]', text.replace('&&', '')))


def check(ts, code_texts):
    problems = []
    seen = set()
    for context, message in messages(ts):
        source = text_of(message.find('source'))
        where = '%s: %s "%s"' % (os.path.basename(ts), context, source[:60].replace('\n', ' '))
        translation = message.find('translation')
        kind = translation.get('type') if translation is not None else 'missing'
        if kind in ('vanished', 'obsolete'):
            continue
        seen.add((context, source))
        if (context, source) not in code_texts:
            problems.append('no longer in the code: ' + where)
            continue
        text = text_of(translation)
        if kind == 'unfinished' or not text.strip():
            problems.append('unfinished: ' + where)
            continue
        if placeholders(text) != placeholders(source):
            problems.append('placeholders %s, source has %s: %s' %
                            (' '.join(placeholders(text)) or 'none',
                             ' '.join(placeholders(source)) or 'none', where))
        # A message box's lines (CR LF) stand as they are; a longer text (a
        # usage text) may be wrapped anew, but not run into one line.
        if '\r\n' in source and source.count('\r\n') != text.count('\r\n'):
            problems.append('line breaks differ: ' + where)
        elif '\n' in source and '\n' not in text:
            problems.append('line breaks lost: ' + where)
        if shortcuts(source) == 1 and shortcuts(text) != 1:
            problems.append('one shortcut letter expected, %d found: %s' % (shortcuts(text), where))
    for context, source in sorted(code_texts - seen):
        problems.append('missing: %s: %s "%s"' % (os.path.basename(ts), context, source[:60]))
    return problems


def code_texts(lupdate, src):
    with tempfile.TemporaryDirectory() as scratch:
        ts = os.path.join(scratch, 'code.ts')
        subprocess.run([lupdate, '-silent', '-no-obsolete', '-locations', 'none',
                        '-tr-function-alias', 'QT_TRANSLATE_NOOP+=QJ_TR', src, '-ts', ts],
                       check=True)
        return {(context, text_of(message.find('source'))) for context, message in messages(ts)}


def main(argv):
    if len(argv) < 4:
        print(__doc__)
        return 2
    texts = code_texts(argv[1], argv[2])
    if not texts:
        print('lupdate found no texts in', argv[2])
        return 1
    failed = False
    for ts in argv[3:]:
        problems = check(ts, texts)
        for problem in problems:
            print(problem)
        print('%s: %d texts, %d problems' % (os.path.basename(ts), len(texts), len(problems)))
        failed = failed or bool(problems)
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
