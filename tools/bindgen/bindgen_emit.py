"""C++ output of one validated module: a .cpp per table (split when long), the module
registration, a header and a source list."""
from bindgen_tables import ARG_WORDS, RESULT_WORDS, object_array_type

SPLIT_LINES = 3000
WORD_INCLUDES = {
    "Vec2": "base/Vec2.h", "Vec3": "base/Vec3.h", "Vec4": "base/Vec4.h", "Quaternion": "base/Quaternion.h",
    "Size": "base/Size.h", "Rect": "base/Rect.h", "Color3B": "base/Color.h", "Color4B": "base/Color.h",
    "Color4F": "base/Color.h", "BlendFunc": "base/Color.h", "AffineTransform": "base/AffineTransform.h",
    "Mat4": "base/Mat4.h", "FontDefinition": "platform/FontDefinition.h", "TTFConfig": "ui/FontAtlasCache.h",
    "ValueMap": "base/Value.h", "ValueVector": "base/Value.h", "ValueMapIntKey": "base/Value.h",
    "Value": "base/Value.h", "points": "base/Vec2.h", "Vec3 array": "base/Vec3.h",
    "TexParams": "scripting/LuaConvRenderer.h", "MeshVertexAttrib": "scripting/LuaConvRenderer.h",
    "RenderResource": "ui/RenderResource.h",
}


def banner(source):
    return "// generated from %s; do not edit\n" % source


class Names:
    def __init__(self, module, cls):
        self.module, self.cls = module, cls

    def binding(self, func):
        tail = "constructor" if func.kind == "new" else func.engine_name
        return "%s%s_%s" % (self.module.prefix, self.cls.stem or self.cls.name, tail)

    def label(self, func):
        tail = self.cls.name if func.kind == "new" else func.engine_name
        return "%s:%s" % (self.cls.lua, tail)

    def script(self, func):
        """The name a script calls: the Lua class and the function's name in the table."""
        return "%s:%s" % (self.cls.lua, func.name)

    def classreg(self):
        return self.module.classreg.replace("{class}", self.cls.reg or self.cls.name)


def signature(forms):
    """The argument lists as the bindings hand them to the error path: lists separated by
    '|', arguments by ','; '!' refuses nil, '=' marks an optional argument."""
    lists = []
    for form in forms:
        words = [a.word + ("!" if a.not_null else "") + ("=" if a.default is not None else "") for a in form.args]
        lists.append(",".join(words))
    return "|".join(lists)


def _count_format(func):
    if func.kind == "s":
        return "gx::kLuaCountFormat4" if func.ov else "gx::kLuaCountFormat3"
    return "gx::kLuaCountFormat2"


def _reader(module, arg, index, var, label):
    """An expression that reads stack slot `index` into `var`; true on success."""
    if arg.word in module.types:
        read = 'luaconv_read_object(L, %d, "%s", &%s, "%s")' % (index, arg.word, var, label)
        if arg.not_null:
            read = "(%s && %s != nullptr)" % (read, var)
        return read
    element = object_array_type(arg.word, module.types)
    if element:
        return 'luaconv_read_object_vector(L, %d, "%s", &%s, "%s")' % (index, element.lua, var, label)
    if arg.word == "points":
        return 'gx::luaReadBindingPoints(L, %d, &%s, "%s")' % (index, var, label)
    if arg.word == "handler":
        return "luaconv_read_handler(L, %d, &%s)" % (index, var)
    if arg.word == "callback":
        return None
    return '%s(L, %d, &%s, "%s")' % (ARG_WORDS[arg.word][1], index, var, label)


def _local_type(module, arg):
    if arg.word in module.types:
        return module.types[arg.word].cpp + "*"
    element = object_array_type(arg.word, module.types)
    if element:
        return "gx::Vector<%s*>" % element.cpp
    return ARG_WORDS[arg.word][0]


def _argument_text(module, arg, var):
    if object_array_type(arg.word, module.types):
        return "gx::luaconv::objectVectorArgument(%s)" % var
    if arg.word == "callback":
        return "{}"
    if arg.word == "points":
        return "%s.points.get(), %s.count" % (var, var)
    return var


def _call_expression(module, cls, func, form, variables):
    texts = [_argument_text(module, a, v) for a, v in zip(form.args, variables)]
    if form.call:
        expression = form.call.replace("$self", "cobj")
        for number in range(len(texts), 0, -1):
            expression = expression.replace("$%d" % number, texts[number - 1])
        return expression
    joined = ", ".join(texts)
    if func.kind == "new":
        return "new %s(%s)" % (cls.cpp, joined)
    if func.kind == "s":
        return "%s::%s(%s)" % (cls.cpp, func.engine_name, joined)
    return "cobj->%s(%s)" % (func.engine_name, joined)


def _push_lines(module, cls, func, form, call, indent):
    pad = " " * indent
    if func.kind == "new":
        lines = ["%sauto* made = %s;" % (pad, call)]
        if cls.ref:
            lines += ["%smade->autorelease();" % pad,
                      '%sluaconv_push_object(L, "%s", made);' % (pad, cls.lua)]
        else:
            lines += ['%sif (!gx::luaPushUserType(L, made, "%s")) {' % (pad, cls.lua),
                      "%s  delete made;" % pad,
                      "%s  return 1;" % pad,
                      "%s}" % pad]
            if cls.singleton or cls.live:
                lines.append("%sgx::luaMarkMadeByNew(L, made);" % pad)
            lines.append("%sgx::luaRegisterGc(L, lua_gettop(L));" % pad)
        return lines + ["%sreturn 1;" % pad]
    result = form.result
    if result is None:
        return ["%s%s;" % (pad, call), "%slua_settop(L, 1);" % pad, "%sreturn 1;" % pad]
    if result == "nil":
        return ["%s%s;" % (pad, call), "%slua_pushnil(L);" % pad, "%sreturn 1;" % pad]
    if result == "nothing":
        return ["%s%s;" % (pad, call), "%sreturn 0;" % pad]
    if result in module.types:
        push = 'luaconv_push_object(L, "%s", %s);' % (result, call)
    else:
        push = RESULT_WORDS[result].format(v=call)
    return ["%s%s" % (pad, push), "%sreturn 1;" % pad]


def _read_block(module, cls, func, form, label, indent, all_readers):
    """Declarations and the success test of one argument list; `all_readers` runs every
    reader (one list), otherwise the first failure stops the list (overload sets)."""
    pad = " " * indent
    lines, tests, variables = [], [], []
    for number, arg in enumerate(form.args, 1):
        var = "arg%d" % number
        variables.append(var)
        if arg.word == "callback":
            continue
        ctype = _local_type(module, arg)
        init = arg.default if arg.default is not None else ("nullptr" if ctype.endswith("*") else "")
        if init:
            lines.append("%s%s %s = %s;" % (pad, ctype, var, init))
        else:
            lines.append("%s%s %s{};" % (pad, ctype, var))
        read = _reader(module, arg, number + 1, var, label)
        if arg.default is not None:
            read = "(argc < %d || %s)" % (number, read)
        tests.append(read)
    if all_readers:
        lines.append("%sbool ok = true;" % pad)
        lines += ["%sok = %s && ok;" % (pad, t) for t in tests]
        test = "ok"
    else:
        test = " && ".join(tests) if tests else "true"
    return lines, test, variables


def _count_test(form):
    low, high = form.required, len(form.args)
    if low == high:
        return "argc == %d" % low
    return "argc >= %d && argc <= %d" % (low, high)


def _self_lines(module, cls, func, names):
    if func.kind != "m":
        return []
    lines = ['  auto* cobj = static_cast<%s*>(gx::luaSelfOfType(L, "%s"));' % (cls.cpp, cls.lua)]
    if cls.singleton:
        lines.append("  if (cobj && cobj != %s && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;" % cls.singleton)
    if cls.live:
        lines.append("  if (cobj && !(%s) && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;" %
                     cls.live.replace("$self", "cobj"))
    lines.append('  if (!cobj) return gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "%s", "%s", "%s");' %
                 (names.binding(func), names.script(func), cls.lua))
    return lines


def emit_function(module, cls, func):
    names = Names(module, cls)
    binding, label = names.binding(func), names.label(func)
    storage = "" if func.extern else "static "
    out = ["%sint %s(lua_State* L) {" % (storage, binding)]
    out += _self_lines(module, cls, func, names)
    out.append("  const int argc = lua_gettop(L) - 1;")
    if not func.ov:
        form = func.forms[0]
        out.append("  if (%s) {" % _count_test(form))
        if all(a.word == "callback" for a in form.args):
            # Nothing to read, so nothing can be rejected.
            variables = ["arg%d" % n for n in range(1, len(form.args) + 1)]
            out += _push_lines(module, cls, func, form, _call_expression(module, cls, func, form, variables), 4)
            out.append("  }")
            out.append('  return gx::luaRaiseCount(L, %s, "%s", argc, %d);' %
                       (_count_format(func), label, form.required))
            out.append("}")
            return out
        out.append("    {")
        lines, test, variables = _read_block(module, cls, func, form, label, 6, True)
        out += lines
        out.append("      if (%s) {" % test)
        out += _push_lines(module, cls, func, form, _call_expression(module, cls, func, form, variables), 8)
        out.append("      }")
        out.append("    }")
        out.append('    return gx::luaRaiseBadArguments(L, "%s", "%s", "%s");' %
                   (binding, names.script(func), signature([form])))
        out.append("  }")
        expected = form.required
    else:
        for form in func.forms:
            out.append("  if (%s) {" % _count_test(form))
            lines, test, variables = _read_block(module, cls, func, form, label, 4, False)
            out += lines
            out.append("    if (%s) {" % test)
            out += _push_lines(module, cls, func, form, _call_expression(module, cls, func, form, variables), 6)
            out.append("    }")
            out.append("  }")
        script = names.script(func)
        named = ', "%s"' % script if script != label else ""
        out.append('  return gx::luaRaiseCount(L, %s, "%s", argc, %d, "%s"%s);' %
                   (_count_format(func), label, func.expect, signature(func.forms), named))
        out.append("}")
        return out
    out.append('  return gx::luaRaiseCount(L, %s, "%s", argc, %d);' % (_count_format(func), label, expected))
    out.append("}")
    return out


def emit_class(module, cls):
    names = Names(module, cls)
    out = []
    for func in cls.funcs:
        out += emit_function(module, cls, func)
        out.append("")
    collector = "nullptr"
    if cls.has_new and not cls.ref:
        template = "luaDeleteTrackedCollector" if cls.singleton or cls.live else "luaDeleteCollector"
        collector = "gx::%s<%s>" % (template, cls.cpp)
    out.append("int %s(lua_State* L) {" % names.classreg())
    out.append('  tolua_usertype(L, "%s");' % cls.lua)
    out.append('  gx::luaDeclareClass(L, "%s", "%s", "%s", %s);' % (cls.name, cls.lua, cls.base or "", collector))
    out.append('  tolua_beginmodule(L, "%s");' % cls.name)
    for func in cls.funcs:
        out.append('  gx::luaClassFunction(L, "%s", gx::luaGuarded<%s>);' % (func.name, names.binding(func)))
    out.append("  tolua_endmodule(L);")
    out.append('  gx::LuaTypeNames::instance().add<%s>("%s", "%s");' % (cls.cpp, cls.name, cls.lua))
    out.append("  return 1;")
    out.append("}")
    out.append("")
    return out


def _words_of(cls):
    for func in cls.funcs:
        for form in func.forms:
            for arg in form.args:
                yield arg.word
            if form.result:
                yield form.result


def _includes(module, classes):
    headers = set()
    for cls in classes:
        headers.add(cls.include)
        for word in _words_of(cls):
            decl = module.types.get(word) or object_array_type(word, module.types)
            if decl and decl.include:
                headers.add(decl.include)
            if word in WORD_INCLUDES:
                headers.add(WORD_INCLUDES[word])
    return sorted(h for h in headers if h)


def _header_name(module):
    return "%s_bindings.h" % module.name


def _table_file(module, table, classes):
    out = [banner(table.rel).rstrip("\n"), '#include "%s"' % _header_name(module), "", "#include <cstdint>",
           "#include <string>", "#include <vector>", ""]
    out += ['#include "%s"' % h for h in _includes(module, classes)]
    out += ['#include "scripting/LuaBindingSupport.h"', '#include "scripting/LuaConv.h"',
            '#include "scripting/LuaTypeNames.h"', '#include "scripting/ToluaGuards.h"', ""]
    for cls in classes:
        out += emit_class(module, cls)
    return "\n".join(out).rstrip("\n") + "\n"


def _table_files(module, table):
    """[(file name, text)]: one file, or several split at class boundaries past SPLIT_LINES."""
    groups, current, size = [], [], 0
    for cls in table.classes:
        length = len(emit_class(module, cls))
        if current and size + length > SPLIT_LINES:
            groups.append(current)
            current, size = [], 0
        current.append(cls)
        size += length
    if current or not groups:
        groups.append(current)
    files = []
    for part, classes in enumerate(groups, 1):
        name = "%s.cpp" % table.topic if part == 1 else "%s_%d.cpp" % (table.topic, part)
        files.append((name, _table_file(module, table, classes)))
    return files


def emit_module(module):
    outputs = {}
    for table in module.tables:
        if table.hand_written_classes and not table.classes:
            continue  # only bindings written by hand: nothing to generate
        for name, text in _table_files(module, table):
            outputs[name] = text
    registered = [module.defined[name] for name, _ in module.order if name in module.defined]
    header = [banner(module.rel).rstrip("\n"), "#pragma once", '#include "scripting/LuaHeaders.h"', "",
              ("// Registers the classes of \"%s\" in the global table, in order." % module.name
               if module.words.get("global")
               else "// Opens module \"%s\" in the global table and registers its classes in order." % module.lua_table),
              "int %s(lua_State* L);" % module.register, ""]
    header += ["int %s(lua_State* L);" % Names(module, cls).classreg() for cls in registered]
    externs = [(cls, func) for cls in registered for func in cls.funcs if func.extern]
    if externs:
        header += ["", "// Bindings that hand-written code calls."]
        header += ["int %s(lua_State* L);" % Names(module, cls).binding(func) for cls, func in externs]
    outputs[_header_name(module)] = "\n".join(header) + "\n"
    body = [banner(module.rel).rstrip("\n"), '#include "%s"' % _header_name(module), "",
            "int %s(lua_State* L) {" % module.register,
            "  const int top = lua_gettop(L);",
            "  tolua_open(L);",
            "  tolua_module(L, nullptr, 0);",
            "  tolua_beginmodule(L, nullptr);"]
    in_global = bool(module.words.get("global"))
    if not in_global:
        body += ['  tolua_module(L, "%s", 0);' % module.lua_table, '  tolua_beginmodule(L, "%s");' % module.lua_table]
    body += ["  %s(L);" % Names(module, cls).classreg() for cls in registered]
    if not in_global:
        body.append("  tolua_endmodule(L);")
    body += ["  tolua_endmodule(L);", "  lua_settop(L, top);", "  return 1;", "}"]
    outputs["%s_module.cpp" % module.name] = "\n".join(body) + "\n"
    sources = sorted(name for name in outputs if name.endswith(".cpp"))
    listing = [banner(module.rel).rstrip("\n").replace("//", "#", 1),
               "set(%s_binding_sources" % module.name]
    listing += ["  ${CMAKE_CURRENT_LIST_DIR}/%s" % name for name in sources]
    listing.append(")")
    outputs["sources.cmake"] = "\n".join(listing) + "\n"
    return outputs
