"""The small changes that the mutation check makes to a C++ source file.

The file is read as tokens, without comments, string literals or preprocessor lines, and every place where a change of
one of the fixed kinds can be made is listed. Only code inside function bodies is changed: tables of data at namespace
or class scope, and rows of numbers inside functions, are left alone, since a change there alters data, not logic.
The lists are made the same way each time, so the same seed picks the same changes.
"""

from __future__ import annotations

import dataclasses
import re

KEYWORDS = {
    "alignas", "alignof", "asm", "auto", "bool", "break", "case", "catch", "char", "char8_t", "char16_t", "char32_t",
    "class", "co_await", "co_return", "co_yield", "concept", "const", "consteval", "constexpr", "constinit",
    "const_cast", "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
    "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast",
    "struct", "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "__try", "__except",
    "__finally", "__leave",
}

PUNCTUATORS = sorted(
    "<=> <<= >>= ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= .* "
    "{ } [ ] ( ) ; : ? , . + - * / % ^ & | ~ ! = < > #".split(),
    key=len, reverse=True)

IDENT = re.compile(r"[A-Za-z_]\w*")
PP_NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|)*")
INTEGER = re.compile(r"(0[xX](?P<hex>[0-9A-Fa-f']+)|0[bB](?P<bin>[01']+)|(?P<dec>[0-9][0-9']*))(?P<suffix>[uUlLzZ]*)")
RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^()\\ ]{0,16})\(')
STRING_START = re.compile(r"(?:u8|u|U|L)?[\"']")


@dataclasses.dataclass
class Token:
    kind: str  # ident, number, punct
    text: str
    start: int
    end: int
    line: int
    code: bool = False  # inside a function body, not in a data initialiser at namespace or class scope
    data: bool = False  # inside a braced initialiser


@dataclasses.dataclass
class Change:
    line: int
    start: int
    end: int
    replacement: str
    description: str

    def apply(self, text: str) -> str:
        return text[:self.start] + self.replacement + text[self.end:]


def tokenize(text: str) -> list[Token]:
    tokens: list[Token] = []
    i, line, n = 0, 1, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "#" and at_line_start:
            # A preprocessor line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 1
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        raw = RAW_STRING.match(text, i)
        if raw:
            end = text.find(")" + raw.group(1) + '"', raw.end())
            end = n if end < 0 else end + len(raw.group(1)) + 2
            line += text.count("\n", i, end)
            i = end
            continue
        quote = STRING_START.match(text, i)
        if quote:
            delimiter = text[quote.end() - 1]
            j = quote.end()
            while j < n and text[j] != delimiter and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            # A string literal is one token to the code around it.
            tokens.append(Token("string", text[i:j + 1], i, j + 1, line))
            i = j + 1
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            m = PP_NUMBER.match(text, i)
            tokens.append(Token("number", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        m = IDENT.match(text, i)
        if m:
            tokens.append(Token("ident", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        for p in PUNCTUATORS:
            if text.startswith(p, i):
                tokens.append(Token("punct", p, i, i + len(p), line))
                i += len(p)
                break
        else:
            i += 1
    return tokens


def matching(tokens: list[Token], index: int) -> int:
    """The index of the bracket that closes the one at `index`, or len(tokens)."""
    opening = tokens[index].text
    closing = {"(": ")", "[": "]", "{": "}"}[opening]
    depth = 0
    for j in range(index, len(tokens)):
        t = tokens[j].text
        if tokens[j].kind != "punct":
            continue
        if t == opening:
            depth += 1
        elif t == closing:
            depth -= 1
            if depth == 0:
                return j
    return len(tokens)


@dataclasses.dataclass
class Body:
    """A function body at namespace or class scope: where an early return can go."""
    open: int  # index of its `{`
    close: int
    header: list[Token]


def classify(tokens: list[Token]) -> list[Body]:
    """Marks each token that is code, and lists the bodies of the functions."""
    # Each open brace: its kind, one of namespace, class, function, block (inside a function) and init.
    stack: list[str] = []
    bodies: list[Body] = []
    boundary = -1  # the last `;`, `{` or `}` outside parentheses
    paren_depth = 0
    paren_at_brace: list[int] = []
    for i, tok in enumerate(tokens):
        in_function = any(kind in ("function", "block") for kind in stack)
        tok.code = in_function
        tok.data = bool(stack) and stack[-1] == "init"
        if tok.kind != "punct":
            continue
        t = tok.text
        if t in "([":
            paren_depth += 1
        elif t in ")]":
            paren_depth = max(0, paren_depth - 1)
        elif t == "{":
            header = tokens[boundary + 1:i]
            kind = brace_kind(tokens, i, header, in_function)
            if kind == "function" and not in_function:
                bodies.append(Body(i, matching(tokens, i), header))
            stack.append(kind)
            paren_at_brace.append(paren_depth)
            boundary = i
        elif t == "}":
            if stack:
                stack.pop()
                paren_depth = paren_at_brace.pop()
            boundary = i
        elif t == ";" and (not paren_at_brace or paren_depth == paren_at_brace[-1]):
            boundary = i
    return bodies


DECLARATION_WORDS = {"class", "struct", "union", "enum"}
AFTER_PARAMETERS = {"const", "noexcept", "override", "final", "mutable", "volatile", "&", "&&"}


def brace_kind(tokens: list[Token], i: int, header: list[Token], in_function: bool) -> str:
    previous = tokens[i - 1] if i > 0 else None
    words = {t.text for t in header if t.kind == "ident"}
    if "namespace" in words or (header and header[0].text == "extern" and len(header) <= 2):
        return "namespace"
    if previous is None:
        return "block" if in_function else "namespace"
    p = previous.text
    if previous.kind == "punct" and p in ("=", "(", ",", "{", "[", "?", "<", "||", "&&", "+", "-", "return", "<<"):
        return "init"
    if previous.kind == "ident" and p == "return":
        return "init"
    if p in ("else", "do", "try", "__try", "__finally"):
        return "block"
    if p == ":":
        return "block"
    if p == ")" or p == "]" or p in AFTER_PARAMETERS:
        if not in_function and words & DECLARATION_WORDS and not any(t.text == "(" for t in header):
            return "class"
        return "block" if in_function else "function"
    if p == "}" and not in_function and any(t.text == ")" for t in header) and any(t.text == ":" for t in header):
        return "function"  # a constructor whose last member is initialised with braces
    if previous.kind == "ident" or p == ">":
        if not in_function and words & DECLARATION_WORDS and not any(t.text == "=" for t in header):
            return "class"
        if not in_function and any(t.text == "->" for t in header) and any(t.text == ")" for t in header):
            return "function"  # a trailing return type
        return "init"
    return "block" if in_function else "init"


def spaced(text: str, tok: Token) -> bool:
    """A binary operator as the formatter writes one: a blank on each side."""
    return tok.start > 0 and text[tok.start - 1] in " \t\n" and tok.end < len(text) and text[tok.end] in " \t\n"


COMPARISONS = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}


def comparison_changes(text: str, tokens: list[Token]) -> list[Change]:
    changes = []
    for i, tok in enumerate(tokens):
        if not tok.code or tok.kind != "punct" or tok.text not in COMPARISONS:
            continue
        if i > 0 and tokens[i - 1].text == "operator":
            continue
        if tok.text in ("<", ">") and not spaced(text, tok):
            continue  # template brackets
        new = COMPARISONS[tok.text]
        changes.append(Change(tok.line, tok.start, tok.end, new, f"'{tok.text}' to '{new}'"))
    return changes


def logic_changes(text: str, tokens: list[Token]) -> list[Change]:
    changes = []
    for tok in tokens:
        if tok.code and tok.kind == "punct" and tok.text in ("&&", "||") and spaced(text, tok):
            new = "||" if tok.text == "&&" else "&&"
            changes.append(Change(tok.line, tok.start, tok.end, new, f"'{tok.text}' to '{new}'"))
    return changes


def boolean_changes(tokens: list[Token]) -> list[Change]:
    changes = []
    for tok in tokens:
        if tok.code and tok.kind == "ident" and tok.text in ("true", "false"):
            new = "false" if tok.text == "true" else "true"
            changes.append(Change(tok.line, tok.start, tok.end, new, f"'{tok.text}' to '{new}'"))
    return changes


def condition_changes(text: str, tokens: list[Token]) -> list[Change]:
    """`if (c)` and `while (c)` become `if (!(c))`."""
    changes = []
    for i, tok in enumerate(tokens[:-1]):
        if not tok.code or tok.text not in ("if", "while") or tokens[i + 1].text != "(":
            continue
        close = matching(tokens, i + 1)
        if close >= len(tokens):
            continue
        inner = tokens[i + 2:close]
        # An if with an initialiser negates what follows its `;`.
        depth, start = 0, i + 2
        for j in range(i + 2, close):
            t = tokens[j].text
            if t in "([{":
                depth += 1
            elif t in ")]}":
                depth -= 1
            elif t == ";" and depth == 0:
                start = j + 1
        inner = tokens[start:close]
        # A declaration as the condition cannot be negated.
        if not inner or any(t.text == "=" for t in inner) or inner[0].text in ("auto", "const"):
            continue
        a, b = inner[0].start, inner[-1].end
        condition = text[a:b]
        changes.append(Change(tok.line, a, b, f"!({condition})", f"condition negated: {tok.text} ({shorten(condition)})"))
    return changes


def integer_changes(tokens: list[Token], directions) -> list[Change]:
    changes = []
    for i, tok in enumerate(tokens):
        if not tok.code or tok.kind != "number" or (tok.data and not row_is_code(tokens, i)):
            continue
        m = INTEGER.fullmatch(tok.text)
        if not m:
            continue
        digits = (m.group("hex") or m.group("bin") or m.group("dec")).replace("'", "")
        base = 16 if m.group("hex") else 2 if m.group("bin") else 10
        value = int(digits, base)
        step = 1 if value == 0 else directions(tok)
        new_value = value + step
        if base == 16:
            new = tok.text[:2] + format(new_value, "X" if digits.upper() == digits else "x").rjust(len(digits), "0")
        elif base == 2:
            new = tok.text[:2] + format(new_value, "b").rjust(len(digits), "0")
        elif digits.startswith("0") and len(digits) > 1:
            continue  # octal
        else:
            new = str(new_value)
        new += m.group("suffix")
        changes.append(Change(tok.line, tok.start, tok.end, new, f"constant {tok.text} to {new}"))
    return changes


def row_is_code(tokens: list[Token], i: int) -> bool:
    """Whether a number inside a braced initialiser of a function sits among code rather than in a row of data."""
    line = tokens[i].line
    same_line = [t for t in tokens if t.line == line]
    return any(t.kind == "ident" and t.text not in ("true", "false") and not t.text[0].isupper() for t in same_line) \
        and not all(t.kind in ("number", "string") or t.text in "{},-.=:" or t.kind == "ident" for t in same_line)


STATEMENT_STARTS = {";", "{", "}", "else"}
NOT_CALLS = {"static_cast", "reinterpret_cast", "const_cast", "dynamic_cast", "sizeof", "alignof", "decltype",
             "typeid", "static_assert", "assert"}


def call_changes(text: str, tokens: list[Token]) -> list[Change]:
    """Statements that are a call alone, such as `page_.flags.Set(Flag);`, become `{}`."""
    changes = []
    for i, tok in enumerate(tokens):
        if not tok.code or tok.kind != "ident" or tok.data:
            continue
        if i == 0 or not starts_statement(tokens, i):
            continue
        if tok.text in KEYWORDS and tok.text != "this" or tok.text in NOT_CALLS:
            continue
        if re.fullmatch(r"[A-Z][A-Z0-9_]+", tok.text):
            continue  # a macro
        end = call_statement_end(tokens, i)
        if end is None:
            continue
        statement = text[tok.start:tokens[end].end]
        changes.append(Change(tok.line, tok.start, tokens[end].end, "{}", f"call removed: {shorten(statement)}"))
    return changes


def starts_statement(tokens: list[Token], i: int) -> bool:
    p = tokens[i - 1]
    if p.text in STATEMENT_STARTS:
        return True
    if p.text == ":":
        # After a case label or `default:`, not after a member initialiser's colon or a ternary.
        j = i - 2
        while j >= 0 and tokens[j].text not in (";", "{", "}", "case", "default", "?"):
            j -= 1
        return j >= 0 and tokens[j].text in ("case", "default")
    if p.text == ")":
        # After the condition of an if, while or for.
        depth = 0
        for j in range(i - 1, -1, -1):
            t = tokens[j].text
            if t == ")":
                depth += 1
            elif t == "(":
                depth -= 1
                if depth == 0:
                    return j > 0 and tokens[j - 1].text in ("if", "while", "for")
    return False


def call_statement_end(tokens: list[Token], i: int) -> int | None:
    """The index of the `;` that ends a statement made of one call (a chain of names, then arguments), or None."""
    j = i
    last_was_call = False
    expect_name = True
    while j < len(tokens):
        t = tokens[j]
        if expect_name:
            if t.kind != "ident" and t.text != "~":
                return None
            if t.text in KEYWORDS and t.text not in ("this", "template", "operator"):
                return None
            expect_name = False
            last_was_call = False
            j += 1
            continue
        if t.text in ("::", ".", "->"):
            expect_name = True
            j += 1
            continue
        if t.text == "(":
            j = matching(tokens, j) + 1
            last_was_call = True
            continue
        if t.text == "[":
            j = matching(tokens, j) + 1
            last_was_call = False
            continue
        if t.text == "<" and j + 1 < len(tokens):
            # Template arguments of a call such as `Read<Foo>(...)`: up to the matching `>`.
            depth, k = 0, j
            while k < len(tokens) and tokens[k].text not in (";", "{", "}"):
                if tokens[k].text == "<":
                    depth += 1
                elif tokens[k].text == ">":
                    depth -= 1
                elif tokens[k].text == ">>":
                    depth -= 2
                if depth <= 0:
                    break
                k += 1
            if depth > 0 or k + 1 >= len(tokens) or tokens[k + 1].text != "(":
                return None
            j = k + 1
            continue
        if t.text == ";":
            return j if last_was_call else None
        return None
    return None


def return_changes(tokens: list[Token], bodies: list[Body]) -> list[Change]:
    """An early return of the function's default at the start of each function body."""
    changes = []
    for body in bodies:
        statement = early_return(body.header)
        if statement is None or body.close >= len(tokens) or body.close == body.open + 1:
            continue
        brace = tokens[body.open]
        first = tokens[body.open + 1]
        if first.text == "return":
            continue  # already returns at once
        changes.append(Change(brace.line, brace.end, brace.end, f" {statement}", f"early return: {statement}"))
    return changes


SPECIFIERS = {"static", "inline", "constexpr", "consteval", "virtual", "explicit", "friend", "extern", "[[", "]]"}


def early_return(header: list[Token]) -> str | None:
    """`return;` or `return {};`, by the function's return type, or None where it cannot be told."""
    texts = [t.text for t in header]
    # Leave out a template head and attributes.
    while texts and texts[0] == "template":
        depth, k = 0, 1
        for k in range(1, len(texts)):
            depth += texts[k] == "<"
            depth -= texts[k] == ">"
            depth -= 2 * (texts[k] == ">>")
            if depth <= 0:
                break
        texts = texts[k + 1:]
    while len(texts) > 1 and texts[0] == "[" and texts[1] == "[":
        end = next((k for k in range(len(texts) - 1) if texts[k] == "]" and texts[k + 1] == "]"), None)
        if end is None:
            return None
        texts = texts[end + 2:]
    if "(" not in texts:
        return None
    # The declarator's parameters: the first parenthesis at depth 0 that follows a name.
    depth = 0
    for k, t in enumerate(texts):
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == "(" and depth <= 0:
            break
    name_at = k - 1
    if name_at < 0:
        return None
    if "operator" in texts[:k]:
        name_at = texts.index("operator")
    start = name_at
    while start >= 2 and texts[start - 1] == "::":
        start -= 2
    if start > 0 and texts[start - 1] == "~":
        return "return;"
    result = [t for t in texts[:start] if t not in SPECIFIERS]
    trailing = texts[k:]
    if "->" in trailing:
        result = trailing[trailing.index("->") + 1:]
    if not result:
        return "return;"  # a constructor
    if result == ["void"]:
        return "return;"
    if result == ["auto"] or "auto" in result and "->" not in trailing or "decltype" in result:
        return None  # a deduced type takes no braces
    if result[-1] in ("&", "&&") and "const" not in result:
        return None  # a reference to return has to come from somewhere
    return "return {};"


def shorten(text: str, width: int = 60) -> str:
    text = " ".join(text.split())
    return text if len(text) <= width else text[:width - 3] + "..."


def list_changes(text: str, directions) -> list[Change]:
    """Every change that can be made to the file, in the order of the text."""
    tokens = tokenize(text)
    bodies = classify(tokens)
    changes = (comparison_changes(text, tokens) + logic_changes(text, tokens) + boolean_changes(tokens)
               + condition_changes(text, tokens) + integer_changes(tokens, directions) + call_changes(text, tokens)
               + return_changes(tokens, bodies))
    changes.sort(key=lambda c: (c.start, c.end, c.description))
    return changes
