#!/usr/bin/env python3
"""Fails on what a unity build would let one joined source see of another.

The build joins the sources of each library and program into batches. Within one target:
- a name declared file-locally (anonymous namespace, `static`, a namespace-scope constant) in one source
  may not be declared file-locally in another, nor be used unqualified there;
- a game or engine source may not open a namespace (`using namespace`) or bring in a function
  (`using ns::F;`) at namespace scope, nor leave a macro defined, unless CMakeLists.txt lists it in
  LONGSHOT_UNITY_ALONE.
A file-local name that clashes carries its file's name instead: `Note` in PurchaseRoad.cpp is
`Note_PurchaseRoad`.
  scripts/check-unity-names.py [SOURCE_ROOT]    checks SOURCE_ROOT (default: this script's tree)
  scripts/check-unity-names.py --self-test      checks the check on a small tree of its own
"""
import collections
import glob
import os
import re
import sys
import tempfile

IDENT = re.compile(r'[A-Za-z_]\w*')
# Macros that declare at namespace scope, and names the test framework looks up by name.
NOT_NAMES = {'TEST', 'TEST_F', 'TEST_P', 'TYPED_TEST', 'INSTANTIATE_TEST_SUITE_P', 'BENCHMARK',
             'BENCHMARK_MAIN', 'PrintTo', 'main', 'operator'}


def blank_literals(src):
    """Comments, string and character literals and preprocessor lines become spaces (positions kept)."""
    out, i, n = [], 0, len(src)
    while i < n:
        c = src[i]
        if src.startswith('//', i):
            j = src.find('\n', i)
            j = n if j < 0 else j
        elif src.startswith('/*', i):
            j = src.find('*/', i + 2)
            j = n if j < 0 else j + 2
        elif src.startswith('R"', i) and (i == 0 or not (src[i - 1].isalnum() or src[i - 1] == '_')):
            m = re.match(r'R"([^(]*)\(', src[i:])
            j = src.find(')' + m.group(1) + '"', i) + len(m.group(1)) + 2
        elif c == '"' or (c == "'" and not (i > 0 and src[i - 1].isalnum())):
            j = i + 1
            while j < n and src[j] != c:
                j += 2 if src[j] == '\\' else 1
            j += 1
        else:
            out.append(c)
            i += 1
            continue
        out.append(re.sub(r'[^\n]', ' ', src[i:j]))
        i = j
    text = ''.join(out)
    return re.sub(r'(?m)^[ \t]*#(?:.*\\\n)*.*$', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text)


def declared_name(stmt):
    """The name a namespace-scope declaration declares, and whether it is a function."""
    t = stmt.strip()
    m = re.match(r'(?:template\s*<.*?>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)', t, re.S)
    if m:
        return m.group(1), False
    m = re.match(r'using\s+(\w+)\s*=', t)
    if m:
        return m.group(1), False
    if re.match(r'(using|namespace|static_assert|extern\s+")', t):
        return None, False
    t = re.sub(r'^template\s*<[^{;]*?>\s*', '', t, flags=re.S)
    depth, k = 0, 0
    while k < len(t):
        ch = t[k]
        if ch == '<':
            depth += 1
        elif ch == '>' and depth:
            depth -= 1
        elif depth == 0 and ch in '(={[;:':
            if t[k:k + 2] == '::':
                k += 2
                continue
            break
        k += 1
    head = t[:k]
    ids = IDENT.findall(head)
    if not ids or 'operator' in ids or re.search(r'::\s*~?\w+\s*$', head):
        return None, False
    return ids[-1], k < len(t) and t[k] == '('


def file_locals(text):
    """(name, line) of each file-local declaration, and the namespace-scope using lines."""
    names, usings, stack = [], [], []
    i, n, start = 0, len(text), 0

    def note(stmt, at):
        st = stmt.strip()
        if not st:
            return
        if st.startswith('using') and not re.match(r'using\s+\w+\s*=', st):
            usings.append((st, text.count('\n', 0, at) + 1))
            return
        name, _ = declared_name(st)
        if not name or name in NOT_NAMES:
            return
        lhs = st.split('=')[0]
        if ('anon' in stack or re.match(r'(template\s*<.*?>\s*)?static\b', st, re.S)
                or (re.search(r'\b(const|constexpr)\b', lhs) and not re.search(r'\b(extern|inline)\b', st)
                    and '(' not in lhs)):
            names.append((name, text.count('\n', 0, at) + 1))

    while i < n:
        c = text[i]
        if c == '{':
            head = text[start:i].strip()
            if re.fullmatch(r'(inline\s+)?namespace', head):
                stack.append('anon')
            elif re.fullmatch(r'(inline\s+)?namespace\s+[\w:]+', head) or re.fullmatch(r'extern\s+"\s*"', head):
                stack.append('ns')
            else:
                if all(x in ('ns', 'anon') for x in stack):
                    note(head, start + len(text[start:i]) - len(text[start:i].lstrip()))
                depth, j = 1, i + 1
                while j < n and depth:
                    depth += {'{': 1, '}': -1}.get(text[j], 0)
                    j += 1
                i = j
                if (re.match(r'(template\s*<.*?>\s*)?(struct|class|union|enum)\b', head, re.S)
                        or not re.search(r'\)\s*(const|noexcept|override|final|->[^{]*)?\s*$', head)):
                    j = text.find(';', i)   # the end of `struct X {...};` or `T x = {...};`
                    i = n if j < 0 else j + 1
                start = i
                continue
            i += 1
            start = i
        elif c == '}':
            if stack:
                stack.pop()
            i += 1
            start = i
        elif c == ';':
            if all(x in ('ns', 'anon') for x in stack):
                note(text[start:i], start + len(text[start:i]) - len(text[start:i].lstrip()))
            i += 1
            start = i
        elif c == '(':
            depth, j = 1, i + 1
            while j < n and depth:
                depth += {'(': 1, ')': -1}.get(text[j], 0)
                j += 1
            i = j
        else:
            i += 1
    return names, usings


def unqualified(text):
    """Identifiers not reached through `.`, `->` or `::`."""
    return {m.group(0) for m in IDENT.finditer(text) if text[max(0, m.start() - 2):m.start()][-1:] != '.'
            and text[max(0, m.start() - 2):m.start()] not in ('->', '::')}


def targets(root):
    def files(pattern):
        return sorted(os.path.relpath(f, root) for f in glob.glob(os.path.join(root, pattern), recursive=True))
    found = {'engine': files('src/engine/**/*.cpp'),
             'game': [f for f in files('src/**/*.cpp')
                      if not f.startswith(('src/engine/', 'src/tools/')) and f != 'src/main.cpp']}
    for d in sorted(glob.glob(os.path.join(root, 'tests', '*', ''))):
        name = os.path.basename(d.rstrip('/'))
        if name != 'support':
            found['test_' + name] = files(os.path.join('tests', name, '**', '*.cpp'))
    found['bench'] = files('bench/*.cpp')
    return found


def alone(root):
    cmake = open(os.path.join(root, 'CMakeLists.txt'), encoding='utf-8').read()
    m = re.search(r'set\(LONGSHOT_UNITY_ALONE\s+([^)]*)\)', cmake)
    return set(m.group(1).split()) if m else set()


def type_names(root):
    """Names the headers declare as types: bringing one in reaches no overload."""
    names = set()
    for h in glob.glob(os.path.join(root, 'src', '**', '*.h'), recursive=True):
        text = blank_literals(open(h, encoding='utf-8', errors='replace').read())
        names |= set(re.findall(r'\b(?:struct|class|union|enum)\s+(\w+)', text))
        names |= set(re.findall(r'\busing\s+(\w+)\s*=', text))
    return names


def check(root):
    problems = []
    single = alone(root)
    types = type_names(root)
    for target, sources in targets(root).items():
        joined = [f for f in sources if f not in single]
        owners, free = collections.defaultdict(list), {}
        for f in joined:
            raw = open(os.path.join(root, f), encoding='utf-8', errors='replace').read()
            text = blank_literals(raw)
            names, usings = file_locals(text)
            for name, line in names:
                owners[name].append((f, line))
            free[f] = unqualified(text)
            if target in ('engine', 'game'):
                undefined = set(re.findall(r'(?m)^\s*#\s*undef\s+(\w+)', raw))
                for m in re.finditer(r'(?m)^\s*#\s*define\s+(\w+)', raw):
                    if m.group(1) not in undefined:
                        line = raw.count('\n', 0, m.start()) + 1
                        problems.append(f'{f}:{line}: macro "{m.group(1)}" reaches the sources joined after it')
                for stmt, line in usings:
                    m = re.match(r'using\s+([\w:]+)::(\w+)$', stmt)
                    calls = m and m.group(2) not in types and re.search(r'(?<![\w:.>])' + m.group(2) + r'\s*\(', text)
                    if stmt.startswith('using namespace') or calls:
                        problems.append(f'{f}:{line}: "{stmt}" reaches the sources joined after it')
        for name, places in sorted(owners.items()):
            files_of = sorted({f for f, _ in places})
            if len(files_of) > 1:
                problems.append(f'{places[0][0]}:{places[0][1]}: file-local "{name}" is declared again in '
                                + ', '.join(files_of[1:]))
            users = [f for f in joined if f not in files_of and name in free[f]]
            if users:
                problems.append(f'{places[0][0]}:{places[0][1]}: file-local "{name}" is also used in '
                                + ', '.join(users[:3]) + (' …' if len(users) > 3 else ''))
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as root:
        def write(path, text):
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            open(os.path.join(root, path), 'w', encoding='utf-8').write(text)
        write('CMakeLists.txt', 'set(LONGSHOT_UNITY_ALONE\n  src/ui/Alone.cpp)\n')
        write('src/ui/A.cpp', 'namespace {\nvoid Note(int) {}\nconst char* kText = "Note";\n}\n'
                              'static int Twice(int x) { return 2 * x; }\n')
        write('src/ui/B.cpp', 'namespace {\nvoid Note(const char*) {}\n}\nvoid Use() { Twice(1); }\n'
                              'using namespace ui;\n#define KEPT 1\n#define GONE 1\n#undef GONE\n')
        write('src/ui/C.cpp', '// Note, "kText": only words here\n#include "P.h"\nusing ui::P;\n'
                              'void P::Twice() {}\nvoid Use(P& p) { p.Twice(); P(); }\n')
        write('src/ui/P.h', 'namespace ui { struct P { void Twice(); }; }\n')
        write('src/ui/Alone.cpp', 'using namespace ui;\nnamespace {\nvoid Alone() {}\n}\n')
        write('tests/ui/test_a.cpp', 'using namespace ui;\nnamespace {\nint kCount = 1;\n}\n')
        found = check(root)
        expected = ['src/ui/A.cpp:2: file-local "Note" is declared again in src/ui/B.cpp',
                    'src/ui/A.cpp:5: file-local "Twice" is also used in src/ui/B.cpp',
                    'src/ui/B.cpp:5: "using namespace ui" reaches the sources joined after it',
                    'src/ui/B.cpp:6: macro "KEPT" reaches the sources joined after it']
        if sorted(found) != sorted(expected):
            print('self-test failed; found:\n  ' + '\n  '.join(found), file=sys.stderr)
            return 1
    print('check-unity-names: self-test passed')
    return 0


def main(argv):
    if argv[1:] == ['--self-test']:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f'check-unity-names: {len(problems)} clash(es); give each file-local name its file\'s name '
              '(Name_File), or list a source that must open a namespace in LONGSHOT_UNITY_ALONE', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
