"""Reading and validating binding tables.

Module file (module.bind):
  module gx  prefix=lua_gx_  register=register_core_module  classreg=register_cc_{class}  classes=268  out=scripting/auto/gx
  Ref
  Node
  ...
Table (<topic>.bind):
  class Node  lua=gx.Node  base=gx.Ref  cpp=gx::Node  include=scene/Node.h  ref  functions=139
  m addChild  ov expect=3  (gx.Node!) | (gx.Node!, int)
  s create    ()  -> gx.Node
  type gx.TextureAtlas  cpp=gx::TextureAtlas  ref  include=renderer/TextureAtlas.h
  m addTouchEventListener  hand-written  (function)
  class GLNode  lua=gx.GLNode  base=gx.Node  hand-written
Lines starting with "#" are comments. A "hand-written" line or class documents a
binding written by hand (scripting/manual, game/): it is read and checked for its
shape, and the generator emits nothing for it.
"""
import os
import re

ARG_WORDS = {
    # word: (C++ type of the local, reader)
    "int": ("int32_t", "luaconv_read_int32"),
    "uint": ("uint32_t", "luaconv_read_uint32"),
    "ushort": ("unsigned short", "luaconv_read_ushort"),
    "uint16": ("uint16_t", "luaconv_read_uint16"),
    "long": ("ssize_t", "luaconv_read_ssize"),
    "ulong": ("unsigned long", "luaconv_read_ulong"),
    "number": ("double", "luaconv_read_number"),
    "boolean": ("bool", "luaconv_read_boolean"),
    "string": ("std::string", "luaconv_read_std_string"),
    "Vec2": ("gx::Vec2", "luaconv_read_vec2"),
    "Vec3": ("gx::Vec3", "luaconv_read_vec3"),
    "Vec4": ("gx::Vec4", "luaconv_read_vec4"),
    "Quaternion": ("gx::Quaternion", "luaconv_read_quaternion"),
    "Size": ("gx::Size", "luaconv_read_size"),
    "Rect": ("gx::Rect", "luaconv_read_rect"),
    "Color3B": ("gx::Color3B", "luaconv_read_color3b"),
    "Color4B": ("gx::Color4B", "luaconv_read_color4b"),
    "Color4F": ("gx::Color4F", "luaconv_read_color4f"),
    "BlendFunc": ("gx::BlendFunc", "luaconv_read_blendfunc"),
    "AffineTransform": ("gx::AffineTransform", "luaconv_read_affinetransform"),
    "Mat4": ("gx::Mat4", "luaconv_read_mat4"),
    "FontDefinition": ("gx::FontDefinition", "luaconv_read_fontdefinition"),
    "TTFConfig": ("gx::TTFConfig", "luaconv_read_ttfconfig"),
    "ValueMap": ("gx::ValueMap", "luaconv_read_valuemap"),
    "ValueVector": ("gx::ValueVector", "luaconv_read_valuevector"),
    "ValueMapIntKey": ("gx::ValueMapIntKey", "luaconv_read_valuemapintkey"),
    "TexParams": ("gx::Texture2D::TextureParams", "luaconv_read_texparams"),
    "string array": ("std::vector<std::string>", "luaconv_read_std_vector_string"),
    "points": ("gx::LuaBindingPoints", None),
    "handler": ("int", None),
    "callback": (None, None),
}

RESULT_WORDS = {
    "number": "tolua_pushnumber(L, static_cast<lua_Number>({v}));",
    "boolean": "tolua_pushboolean(L, ({v}) ? 1 : 0);",
    "string": "gx::luaPushBindingString(L, {v});",
    "Vec2": "luaconv_push_vec2(L, {v});",
    "Vec3": "luaconv_push_vec3(L, {v});",
    "Vec4": "luaconv_push_vec4(L, {v});",
    "Quaternion": "luaconv_push_quaternion(L, {v});",
    "Size": "luaconv_push_size(L, {v});",
    "Rect": "luaconv_push_rect(L, {v});",
    "Color3B": "luaconv_push_color3b(L, {v});",
    "Color4B": "luaconv_push_color4b(L, {v});",
    "Color4F": "luaconv_push_color4f(L, {v});",
    "BlendFunc": "luaconv_push_blendfunc(L, {v});",
    "AffineTransform": "luaconv_push_affinetransform(L, {v});",
    "Mat4": "luaconv_push_mat4(L, {v});",
    "TTFConfig": "luaconv_push_ttfconfig(L, {v});",
    "ValueMap": "luaconv_push_valuemap(L, {v});",
    "ValueVector": "luaconv_push_valuevector(L, {v});",
    "ValueMapIntKey": "luaconv_push_valuemapintkey(L, {v});",
    "Value": "gx::luaPushValueOrNil(L, {v});",
    "MeshVertexAttrib": "luaconv_push_meshvertexattrib(L, {v});",
    "string array": "luaconv_push_std_vector_string(L, {v});",
    "number array": "luaconv_push_std_vector_float(L, {v});",
    "Vec3 array": "luaconv_push_std_vector_vec3(L, {v});",
    "object array": "luaconv_push_object_vector(L, {v});",
    "GridCellInfo": "luaconv_push_grid_cell_info(L, {v});",
    "RenderResource": "luaconv_push_render_resource(L, {v});",
    "nil": None,
    "nothing": None,
}

MODULE_KEYS = {"prefix", "register", "classreg", "classes", "out"}
MODULE_OPTIONAL_KEYS = {"table"}
MODULE_FLAGS = {"global"}
CLASS_KEYS = {"lua", "base", "cpp", "include", "functions", "singleton", "live", "stem", "reg"}
CLASS_FLAGS = {"ref"}
TYPE_KEYS = {"cpp", "include"}
FUNC_KEYS = {"expect", "cname"}
FUNC_FLAGS = {"ov", "extern", "hand-written"}
HAND_WRITTEN = "hand-written"
KINDS = {"m", "s", "new"}


class TableError(Exception):
    def __init__(self, messages):
        super().__init__("\n".join(messages))
        self.messages = messages


class Arg:
    def __init__(self, word, not_null, default):
        self.word, self.not_null, self.default = word, not_null, default


class Form:
    def __init__(self, args, result, call):
        self.args, self.result, self.call = args, result, call

    @property
    def required(self):
        return sum(1 for a in self.args if a.default is None)


class Func:
    def __init__(self, where, kind, name):
        self.where, self.kind, self.name = where, kind, name
        self.comment = ""  # the text after '#' on the line
        self.replaces = None  # hand-written: the generated binding it replaces ("over")
        self.replaced_by = None  # generated: the hand-written line that replaces it
        self.ov = False
        self.extern = False
        self.hand_written = False
        self.expect = None
        self.cname = None
        self.forms = []

    @property
    def engine_name(self):
        return self.cname or self.name


class ClassDef:
    def __init__(self, where, name):
        self.where, self.name = where, name
        self.lua = self.base = self.cpp = self.include = self.singleton = None
        self.live = None  # test over $self that the native side still holds the object
        self.stem = None  # binding-function stem when it differs from the name in the module
        self.reg = None  # the name in the class registration's name when it differs from the name in the module
        self.base_ext = False
        self.base_unregistered = False
        self.ref = False
        self.functions = None
        self.funcs = []
        self.hand_written_funcs = []  # documented only; the generator emits nothing for them
        self.hand_written = False  # the whole class is registered by hand
        self.table = None

    @property
    def has_new(self):
        return any(f.kind == "new" for f in self.funcs)


class TypeDecl:
    def __init__(self, where, lua, cpp, ref, include):
        self.where, self.lua, self.cpp, self.ref, self.include = where, lua, cpp, ref, include


class Table:
    def __init__(self, path, rel):
        self.path, self.rel = path, rel
        self.classes = []
        self.hand_written_classes = []
        self.types = []

    @property
    def topic(self):
        return os.path.splitext(os.path.basename(self.path))[0]


class Module:
    def __init__(self, where, name):
        self.where, self.name = where, name
        self.words = {}
        self.order = []  # [(class name, where)]
        self.tables = []
        self.rel = where.split(":")[0]

    @property
    def lua_table(self):
        """The Lua module table the classes go into: the set's own name unless table= names another."""
        return self.words.get("table") or self.name

    def __getattr__(self, key):
        words = self.__dict__.get("words", {})
        if key in words:
            return words[key]
        raise AttributeError(key)


def _split_words(text):
    """Words separated by blanks; parenthesised groups stay whole."""
    words, current, depth = [], "", 0
    for ch in text:
        if ch in " \t" and depth == 0:
            if current:
                words.append(current)
                current = ""
            continue
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        current += ch
    if current:
        words.append(current)
    return words


def _key_values(words, keys, flags, where, errors, what):
    values = {}
    for word in words:
        if "=" in word:
            key, _, value = word.partition("=")
            if key not in keys:
                errors.append("%s: unknown word '%s' in a %s line" % (where, word, what))
            elif key in values:
                errors.append("%s: '%s' given twice" % (where, key))
            else:
                values[key] = value
        elif word in flags:
            values[word] = True
        else:
            errors.append("%s: unknown word '%s' in a %s line" % (where, word, what))
    return values


def _split_top(text, sep):
    parts, current, depth = [], "", 0
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth -= 1
        if ch == sep and depth == 0:
            parts.append(current)
            current = ""
        else:
            current += ch
    parts.append(current)
    return parts


def _parse_arg(text, where, errors):
    text = text.strip()
    default = None
    if "=" in text:
        text, _, default = text.partition("=")
        text, default = text.strip(), default.strip()
        if not default:
            errors.append("%s: empty default value" % where)
    not_null = text.endswith("!")
    word = text[:-1].strip() if not_null else text
    return Arg(word, not_null, default)


def _parse_form(text, where, errors):
    text = text.strip()
    if not text.startswith("("):
        errors.append("%s: an argument list must start with '(': '%s'" % (where, text))
        return None
    depth, end = 0, -1
    for i, ch in enumerate(text):
        depth += ch == "("
        depth -= ch == ")"
        if depth == 0:
            end = i
            break
    if end < 0:
        errors.append("%s: unclosed argument list" % where)
        return None
    inner = text[1:end].strip()
    args = [_parse_arg(a, where, errors) for a in _split_top(inner, ",")] if inner else []
    seen_default = False
    for a in args:
        if a.default is not None:
            seen_default = True
        elif seen_default:
            errors.append("%s: an argument without a default follows one with a default" % where)
    rest = text[end + 1:].strip()
    result = call = None
    if "call=" in rest:
        rest, _, call = rest.partition("call=")
        rest, call = rest.strip(), call.strip()
        if not call:
            errors.append("%s: empty call=" % where)
    if rest:
        if not rest.startswith("->"):
            errors.append("%s: unknown word '%s' after an argument list" % (where, rest.split()[0]))
        else:
            result = " ".join(rest[2:].split())
            if not result:
                errors.append("%s: '->' without a result" % where)
    return Form(args, result, call)


def _split_over(text):
    """(hand-written part, generated part or None): a hand-written line may end with
    `over <generated lists>`, the binding the module registers under that name first."""
    depth = 0
    for i, ch in enumerate(text):
        depth += ch == "("
        depth -= ch == ")"
        if depth == 0 and text.startswith(" over ", i):
            return text[:i].strip(), text[i + len(" over "):].strip()
    return text, None


def _parse_function(line, where, errors):
    head, paren, body = line.partition("(")
    words = head.split()
    kind, name = words[0], (words[1] if len(words) > 1 else None)
    if not name:
        errors.append("%s: a function line needs a name" % where)
        return None
    func = Func(where, kind, name)
    values = _key_values(words[2:], FUNC_KEYS, FUNC_FLAGS, where, errors, "function")
    func.ov = bool(values.get("ov"))
    func.extern = bool(values.get("extern"))
    func.hand_written = bool(values.get(HAND_WRITTEN))
    func.cname = values.get("cname")
    if "expect" in values:
        try:
            func.expect = int(values["expect"])
        except ValueError:
            errors.append("%s: expect= needs a number" % where)
    if not paren:
        errors.append("%s: a function line needs an argument list" % where)
        return func
    lists, over = _split_over(paren + body)
    if over is not None:
        if not func.hand_written:
            errors.append("%s: 'over' belongs to hand-written lines" % where)
        else:
            # The generated binding the hand-written one replaces at registration.
            func.replaces = _parse_function("%s %s %s" % (kind, name, over), where, errors)
            if func.replaces:
                func.replaces.replaced_by = func
    for text in _split_top(lists, "|"):
        form = _parse_form(text, where, errors)
        if form:
            func.forms.append(form)
    return func


def _read_lines(path, rel):
    """(where, line, comment) of each line with content; the comment is the text after '#'."""
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            if raw.lstrip().startswith("#"):
                continue
            line, _, comment = raw.partition("#")
            line = line.strip()
            if line:
                yield "%s:%d" % (rel, number), line, comment.strip()


def _read_module(path, rel, errors):
    module = None
    for where, line, _ in _read_lines(path, rel):
        words = _split_words(line)
        if module is None:
            if words[0] != "module" or len(words) < 2:
                errors.append("%s: the first line must be the module line" % where)
                return None
            module = Module(where, words[1])
            module.words = _key_values(words[2:], MODULE_KEYS | MODULE_OPTIONAL_KEYS, MODULE_FLAGS, where, errors,
                                       "module")
            for key in sorted(MODULE_KEYS - set(module.words)):
                errors.append("%s: the module line lacks %s=" % (where, key))
            continue
        if len(words) != 1:
            errors.append("%s: one class name per order line" % where)
            continue
        module.order.append((words[0], where))
    if module is None:
        errors.append("%s:1: empty module file" % rel)
    return module


def _read_table(path, rel, errors):
    table = Table(path, rel)
    current = None
    for where, line, comment in _read_lines(path, rel):
        words = _split_words(line)
        first = words[0]
        if first == "class":
            if len(words) < 2:
                errors.append("%s: a class line needs a name" % where)
                continue
            current = ClassDef(where, words[1])
            current.table = table
            if HAND_WRITTEN in words[2:]:
                current.hand_written = True
                values = _key_values([w for w in words[2:] if w != HAND_WRITTEN], {"lua", "base"}, set(), where,
                                     errors, "hand-written class")
                current.lua, current.base = values.get("lua"), values.get("base")
                if not current.lua:
                    errors.append("%s: the class line lacks lua=" % where)
                table.hand_written_classes.append(current)
                continue
            values = _key_values(words[2:], CLASS_KEYS, CLASS_FLAGS, where, errors, "class")
            current.lua = values.get("lua")
            base = values.get("base")
            if base and base.startswith("ext:"):
                current.base_ext, base = True, base[4:]
            elif base and base.startswith("unregistered:"):
                # A Lua base no module registers: the class inherits nothing from it.
                current.base_unregistered, base = True, base[len("unregistered:"):]
            current.base = base or None
            current.cpp = values.get("cpp")
            current.include = values.get("include")
            current.singleton = values.get("singleton")
            current.live = values.get("live")
            if current.live is not None and "$self" not in current.live:
                errors.append("%s: live= needs a test over $self" % where)
            current.stem = values.get("stem")
            if current.stem is not None and not current.stem.isidentifier():
                errors.append("%s: stem= needs a C identifier" % where)
            current.reg = values.get("reg")
            if current.reg is not None and not current.reg.isidentifier():
                errors.append("%s: reg= needs a C identifier" % where)
            current.ref = bool(values.get("ref"))
            for key in ("lua", "cpp", "include", "functions"):
                if key not in values:
                    errors.append("%s: the class line lacks %s=" % (where, key))
            try:
                current.functions = int(values["functions"]) if "functions" in values else None
            except ValueError:
                errors.append("%s: functions= needs a number" % where)
            table.classes.append(current)
        elif first == "type":
            if len(words) < 2:
                errors.append("%s: a type line needs a Lua type" % where)
                continue
            values = _key_values(words[2:], TYPE_KEYS, CLASS_FLAGS, where, errors, "type")
            if "cpp" not in values:
                errors.append("%s: the type line lacks cpp=" % where)
            table.types.append(TypeDecl(where, words[1], values.get("cpp"), bool(values.get("ref")),
                                        values.get("include")))
        elif first in KINDS:
            if current is None:
                errors.append("%s: a function line before any class line" % where)
                continue
            func = _parse_function(line, where, errors)
            if not func:
                continue
            func.comment = comment
            if func.replaces:
                func.replaces.comment = comment
                current.funcs.append(func.replaces)
            if current.hand_written and not func.hand_written:
                errors.append("%s: a class registered by hand has only hand-written lines" % where)
            if func.hand_written:
                if func.ov or func.extern or func.expect is not None or func.cname:
                    errors.append("%s: a hand-written line takes no generator words" % where)
                if any(form.call for form in func.forms):
                    errors.append("%s: a hand-written line takes no call=" % where)
                if len(func.forms) > 1:
                    errors.append("%s: one argument list per hand-written line (an overload is another line)" % where)
                current.hand_written_funcs.append(func)
            else:
                current.funcs.append(func)
        else:
            errors.append("%s: unknown word '%s'" % (where, first))
    return table


# Types a call= may cast an argument to that are numbers, not enums.
NUMBER_CASTS = {"char", "int", "long", "float", "double", "bool", "int8_t", "int16_t", "int32_t", "int64_t", "uint8_t",
                "uint16_t", "uint32_t", "uint64_t", "size_t", "ssize_t", "unsigned", "cdf::byte"}
_CAST = re.compile(r"static_cast<([^<>]+)>\(\$(\d+)\)")
# "argument 2: 0 local, 1 plist": the argument's number, then at least one value and its name.
_LISTED_VALUES = re.compile(r"argument (\d+): [^;]*?-?\d+ [^\s,;]")


def enum_arguments(form):
    """{argument number: C++ enum type} of the arguments the form's call= casts to an enum."""
    found = {}
    for match in _CAST.finditer(form.call or ""):
        if match.group(1).strip() not in NUMBER_CASTS:
            found[int(match.group(2))] = match.group(1).strip()
    return found


def _validate_enum_values(func, errors):
    """A script passes an enum as a number: the line's comment lists what each number means."""
    listed = {int(m.group(1)) for m in _LISTED_VALUES.finditer(func.comment)}
    missing = {}
    for form in func.forms:
        for number, cpp in enum_arguments(form).items():
            if number not in listed:
                missing.setdefault(number, cpp)
    for number, cpp in sorted(missing.items()):
        errors.append("%s: argument %d is an enum (%s): list its values in the comment, as "
                      "'# argument %d: 0 none, 1 ...'" % (func.where, number, cpp, number))


def object_array_type(word, types):
    """The element type of an argument `<Lua type> array` (read into a retaining vector), else None."""
    if word in ARG_WORDS or not word.endswith(" array"):
        return None
    return types.get(word[:-len(" array")])


def _known_arg(word, types):
    return word in ARG_WORDS or word in types or object_array_type(word, types) is not None


def _known_result(word, types):
    return word in RESULT_WORDS or word in types


def _validate_replacements(cls, errors):
    """One line per name and argument list: a generated binding that a hand-written one
    replaces at registration sits on the hand-written line after `over`."""
    overs = {}
    for func in cls.hand_written_funcs:
        if func.replaces:
            if func.name in overs:
                errors.append("%s: '%s' already replaces a generated binding at %s" %
                              (func.where, func.name, overs[func.name]))
            overs[func.name] = func.where
    written = {}
    for func in cls.hand_written_funcs:
        written.setdefault(func.name, func.where)
    for func in cls.funcs:
        if func.replaced_by or func.extern or func.name not in written:
            continue
        errors.append("%s: the hand-written '%s' (%s) replaces this binding at registration: move its list after "
                      "'over' on that line (or mark it extern when the hand-written one calls it)" %
                      (func.where, func.name, written[func.name]))


def _validate_class(cls, types, errors):
    if cls.functions is not None and len(cls.funcs) != cls.functions:
        errors.append("%s: class %s has %d function lines, functions=%d" %
                      (cls.where, cls.name, len(cls.funcs), cls.functions))
    if cls.singleton and cls.ref:
        errors.append("%s: singleton= is for classes that are not reference counted" % cls.where)
    if cls.live and cls.ref:
        errors.append("%s: live= is for classes that are not reference counted" % cls.where)
    if cls.live and cls.singleton:
        errors.append("%s: singleton= and live= exclude each other" % cls.where)
    _validate_replacements(cls, errors)
    names, bindings = {}, {}
    for func in cls.funcs:
        if func.kind == "new" and func.name != "new":
            errors.append("%s: a 'new' line must be named new" % func.where)
        if func.name in names:
            errors.append("%s: duplicate name '%s' (first at %s)" % (func.where, func.name, names[func.name]))
        else:
            names[func.name] = func.where
        binding = "constructor" if func.kind == "new" else func.engine_name
        if binding in bindings:
            errors.append("%s: binding name '%s' already made at %s" % (func.where, binding, bindings[binding]))
        else:
            bindings[binding] = func.where
        if func.ov and func.expect is None:
            errors.append("%s: overload set '%s' without expect=" % (func.where, func.name))
        if not func.ov and func.expect is not None:
            errors.append("%s: expect= belongs to overload sets (ov)" % func.where)
        if not func.ov and len(func.forms) > 1:
            errors.append("%s: several argument lists without ov" % func.where)
        _validate_enum_values(func, errors)
        for form in func.forms:
            for arg in form.args:
                if not _known_arg(arg.word, types):
                    errors.append("%s: unknown argument word '%s'" % (func.where, arg.word))
                elif arg.not_null and arg.word not in types:
                    errors.append("%s: '!' is for object arguments, not '%s'" % (func.where, arg.word))
                elif object_array_type(arg.word, types) and not object_array_type(arg.word, types).ref:
                    errors.append("%s: '%s' needs a reference-counted Lua type" % (func.where, arg.word))
            if form.result is not None:
                if func.kind == "new":
                    errors.append("%s: 'new' has no result word" % func.where)
                elif not _known_result(form.result, types):
                    errors.append("%s: unknown result word '%s'" % (func.where, form.result))


def load_modules(repo, module_paths):
    errors = []
    modules = []
    for path in module_paths:
        rel = os.path.relpath(path, repo)
        module = _read_module(path, rel, errors)
        if module is None:
            continue
        folder = os.path.dirname(path)
        for name in sorted(os.listdir(folder)):
            if name.endswith(".bind") and name != "module.bind":
                table_path = os.path.join(folder, name)
                module.tables.append(_read_table(table_path, os.path.relpath(table_path, repo), errors))
        modules.append(module)
    for module in modules:
        _validate_module(module, errors)
    if errors:
        raise TableError(errors)
    return modules


def _validate_module(module, errors):
    try:
        expected = int(module.words.get("classes", ""))
    except ValueError:
        errors.append("%s: classes= needs a number" % module.where)
        expected = None
    table = module.words.get("table")
    if table is not None:
        if not table or not table.replace("_", "a").isalnum() or table[0].isdigit():
            errors.append("%s: table= needs a Lua module name, not '%s'" % (module.where, table))
        if module.words.get("global"):
            errors.append("%s: table= and global exclude each other" % module.where)
    if expected is not None and len(module.order) != expected:
        errors.append("%s: the order lists %d classes, classes=%d" % (module.where, len(module.order), expected))
    position = {}
    for index, (name, where) in enumerate(module.order):
        if name in position:
            errors.append("%s: class %s is in the order twice" % (where, name))
        else:
            position[name] = index
    defined = {}
    types = {}
    for table in module.tables:
        for decl in table.types:
            types[decl.lua] = decl
    for table in module.tables:
        for cls in table.classes:
            if cls.name in defined:
                errors.append("%s: class %s is defined twice (first at %s)" % (cls.where, cls.name,
                                                                                defined[cls.name].where))
                continue
            defined[cls.name] = cls
            if cls.lua:
                types[cls.lua] = TypeDecl(cls.where, cls.lua, cls.cpp, cls.ref, cls.include)
    by_lua = {cls.lua: cls for cls in defined.values() if cls.lua}
    for table in module.tables:
        for decl in table.types:
            if decl.lua in by_lua:
                errors.append("%s: type %s has a class (%s): drop the type line" %
                              (decl.where, decl.lua, by_lua[decl.lua].where))
    for name, cls in defined.items():
        if name not in position:
            errors.append("%s: class %s is not in the module's order" % (cls.where, name))
            continue
        if cls.base_unregistered and cls.base in by_lua:
            errors.append("%s: base %s is a class of this module: drop unregistered:" % (cls.where, cls.base))
        if cls.base and not cls.base_ext and not cls.base_unregistered:
            base = by_lua.get(cls.base)
            if base is None:
                errors.append("%s: base %s is no class of this module (an earlier module's: base=ext:%s)" %
                              (cls.where, cls.base, cls.base))
            elif position.get(base.name, len(position)) >= position[name]:
                errors.append("%s: base %s comes after %s in the order" % (cls.where, cls.base, name))
        _validate_class(cls, types, errors)
    module.defined = defined
    module.types = types
