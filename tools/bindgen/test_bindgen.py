"""The generator's table validator and its --check mode, on tables in a temporary folder."""
import io
import os
import shutil
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

import bindcover
import bindgen
import bindgen_emit
import bindgen_tables

MODULE = """module t  prefix=lua_t_  register=register_t_module  classreg=register_t_{class}  classes=3  out=out/t
Base
Derived
Later
"""
TABLE = """class Base  lua=t.Base  base=ext:gx.Ref  cpp=t::Base  include=t/Base.h  ref  functions=2
s create  ()  -> t.Base
m put     ov expect=1  (int) | (string)
class Derived  lua=t.Derived  base=t.Base  cpp=t::Derived  include=t/Derived.h  ref  functions=1
m get  ()  -> number
"""

BROKEN = [
    # (what is changed: module text, table text, expected message)
    ("derived before base", MODULE.replace("Base\nDerived", "Derived\nBase"), TABLE,
     "t/things.bind:4: base t.Base comes after Derived in the order"),
    ("class missing from the order", MODULE.replace("Derived\n", "Other\n"), TABLE,
     "t/things.bind:4: class Derived is not in the module's order"),
    ("class twice in the order", MODULE.replace("Later", "Base"), TABLE,
     "t/module.bind:4: class Base is in the order twice"),
    ("class defined twice", MODULE, TABLE + "class Base  lua=t.Base  cpp=t::Base  include=x.h  functions=0\n",
     "t/things.bind:6: class Base is defined twice (first at t/things.bind:1)"),
    ("wrong class count", MODULE.replace("classes=3", "classes=4"), TABLE,
     "t/module.bind:1: the order lists 3 classes, classes=4"),
    ("wrong function count", MODULE, TABLE.replace("functions=2", "functions=3"),
     "t/things.bind:1: class Base has 2 function lines, functions=3"),
    ("ov without expect", MODULE, TABLE.replace("ov expect=1", "ov"),
     "t/things.bind:3: overload set 'put' without expect="),
    ("duplicate name", MODULE, TABLE.replace("m put     ov expect=1  (int) | (string)", "m create  (int)"),
     "t/things.bind:3: duplicate name 'create' (first at t/things.bind:2)"),
    ("unknown argument word", MODULE, TABLE.replace("(int) |", "(integer) |"),
     "t/things.bind:3: unknown argument word 'integer'"),
    ("unknown class word", MODULE, TABLE.replace("  ref  functions=1", "  refcounted  functions=1"),
     "t/things.bind:4: unknown word 'refcounted' in a class line"),
    ("unknown result word", MODULE, TABLE.replace("-> number", "-> integer"),
     "t/things.bind:5: unknown result word 'integer'"),
    ("unknown line", MODULE, TABLE + "x foo ()\n", "t/things.bind:6: unknown word 'x'"),
    ("stem that is no identifier", MODULE, TABLE.replace("functions=1", "stem=t.Derived  functions=1"),
     "t/things.bind:4: stem= needs a C identifier"),
    ("reg that is no identifier", MODULE, TABLE.replace("functions=1", "reg=t::Derived  functions=1"),
     "t/things.bind:4: reg= needs a C identifier"),
    ("base of no class", MODULE, TABLE.replace("base=t.Base", "base=t.Other"),
     "t/things.bind:4: base t.Other is no class of this module (an earlier module's: base=ext:t.Other)"),
    ("array of an unknown type", MODULE, TABLE.replace("(string)", "(t.Other array)"),
     "t/things.bind:3: unknown argument word 't.Other array'"),
    ("array of a type that is not counted", MODULE, TABLE + "type t.Plain  cpp=t::Plain\n" +
     "class Later  lua=t.Later  cpp=t::Later  include=x.h  functions=1\nm take  (t.Plain array)\n",
     "t/things.bind:8: 't.Plain array' needs a reference-counted Lua type"),
    ("type line for a class of the module", MODULE, "type t.Derived  cpp=t::Derived  ref\n" + TABLE,
     "t/things.bind:1: type t.Derived has a class (t/things.bind:5): drop the type line"),
    ("unregistered base that the module registers", MODULE, TABLE.replace("base=t.Base", "base=unregistered:t.Base"),
     "t/things.bind:4: base t.Base is a class of this module: drop unregistered:"),
    ("array refusing nil", MODULE, TABLE.replace("(string)", "(t.Base array!)"),
     "t/things.bind:3: '!' is for object arguments, not 't.Base array'"),
    ("live test on a counted class", MODULE, TABLE.replace("ref  functions=1", "ref  live=ok($self)  functions=1"),
     "t/things.bind:4: live= is for classes that are not reference counted"),
    ("live test without self", MODULE, TABLE.replace("  ref  functions=1", "  live=ok()  functions=1"),
     "t/things.bind:4: live= needs a test over $self"),
    ("live test beside a singleton", MODULE,
     TABLE.replace("  ref  functions=1", "  singleton=one()  live=ok($self)  functions=1"),
     "t/things.bind:4: singleton= and live= exclude each other"),
    ("texture parameters as a result", MODULE, TABLE.replace("-> number", "-> TexParams"),
     "t/things.bind:5: unknown result word 'TexParams'"),
    ("vertex attribute as an argument", MODULE, TABLE.replace("(int) |", "(MeshVertexAttrib) |"),
     "t/things.bind:3: unknown argument word 'MeshVertexAttrib'"),
    ("generated line in a class registered by hand", MODULE,
     TABLE + "class Extra  lua=t.Extra  hand-written\nm go  ()\n",
     "t/things.bind:7: a class registered by hand has only hand-written lines"),
    ("hand-written line with generator words", MODULE, TABLE + "m other  hand-written ov expect=1  (int)\n",
     "t/things.bind:6: a hand-written line takes no generator words"),
    ("hand-written overloads on one line", MODULE, TABLE + "m other  hand-written  (int) | (string)\n",
     "t/things.bind:6: one argument list per hand-written line (an overload is another line)"),
    ("enum argument without its values", MODULE, TABLE.replace("m get  ()  -> number", "m get  (int)  call=$self->get(static_cast<t::Mode>($1))"),
     "t/things.bind:5: argument 1 is an enum (t::Mode): list its values in the comment, as '# argument 1: 0 none, 1 ...'"),
    ("enum values of another argument", MODULE,
     TABLE.replace("m get  ()  -> number", "m get  (int, int)  call=$self->get($1,static_cast<t::Mode>($2))  # argument 1: 0 a"),
     "t/things.bind:5: argument 2 is an enum (t::Mode): list its values in the comment, as '# argument 2: 0 none, 1 ...'"),
    ("generated and hand-written lines of one name", MODULE, TABLE + "m get  hand-written  (function)\n",
     "t/things.bind:5: the hand-written 'get' (t/things.bind:6) replaces this binding at registration: move its list "
     "after 'over' on that line (or mark it extern when the hand-written one calls it)"),
    ("over on a generated line", MODULE, TABLE.replace("m get  ()  -> number", "m get  ()  -> number  over (int)"),
     "t/things.bind:5: 'over' belongs to hand-written lines"),
]


class BindgenTest(unittest.TestCase):
    def setUp(self):
        self.repo = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.repo)

    def write(self, rel, text):
        path = os.path.join(self.repo, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    def run_tool(self, *args):
        out, err = io.StringIO(), io.StringIO()
        with redirect_stdout(out), redirect_stderr(err):
            code = bindgen.main(["--repo", self.repo, "--root", "."] + list(args))
        return code, out.getvalue(), err.getvalue()

    def test_broken_tables_are_rejected_with_their_line(self):
        for what, module, table, message in BROKEN:
            with self.subTest(what):
                self.write("t/module.bind", module)
                self.write("t/things.bind", table)
                code, _, err = self.run_tool("--check")
                self.assertEqual(code, 2)
                self.assertIn(message, err.splitlines())

    def test_check_fails_on_any_difference_from_the_tables(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE)
        self.assertEqual(self.run_tool()[0], 0)
        self.assertEqual(self.run_tool("--check")[0], 0)
        generated = os.path.join(self.repo, "out/t/things.cpp")
        with open(generated) as f:
            original = f.read()
        self.assertTrue(original.startswith("// generated from t/things.bind; do not edit\n"))

        # A hand edit.
        with open(generated, "w") as f:
            f.write(original.replace("argc == 0", "argc == 1", 1))
        code, out, _ = self.run_tool("--check")
        self.assertEqual(code, 1)
        self.assertIn("-  if (argc == 1) {", out)
        self.assertIn("+  if (argc == 0) {", out)
        self.run_tool()

        # A table changed but not regenerated.
        self.write("t/things.bind", TABLE.replace("m get  ()", "m fetch  ()"))
        code, out, _ = self.run_tool("--check")
        self.assertEqual(code, 1)
        self.assertIn("lua_t_Derived_fetch", out)
        self.run_tool()

        # Output no table produces any more.
        self.write("out/t/old.cpp", "// generated from t/old.bind; do not edit\n")
        code, out, _ = self.run_tool("--check")
        self.assertEqual(code, 1)
        self.assertIn("out/t/old.cpp: stale output", out)
        self.run_tool()
        self.assertFalse(os.path.exists(os.path.join(self.repo, "out/t/old.cpp")))

        # Missing output.
        os.remove(generated)
        self.assertEqual(self.run_tool("--check")[0], 1)
        self.assertEqual(self.run_tool()[0], 0)
        self.assertEqual(self.run_tool("--check")[0], 0)

    def test_output_is_deterministic_and_pending_classes_are_skipped(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE)
        first = bindgen.generate(self.repo, ["."])[0]
        second = bindgen.generate(self.repo, ["."])[0]
        self.assertEqual(first, second)
        module = first[os.path.join(self.repo, "out/t/t_module.cpp")]
        self.assertLess(module.index("register_t_Base(L);"), module.index("register_t_Derived(L);"))
        self.assertNotIn("Later", module)

    def test_long_tables_split_at_class_boundaries_and_externs_are_declared(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("m get  ()", "m get  extern ()"))
        saved = bindgen_emit.SPLIT_LINES
        bindgen_emit.SPLIT_LINES = 30
        try:
            outputs = bindgen.generate(self.repo, ["."])[0]
        finally:
            bindgen_emit.SPLIT_LINES = saved
        first = outputs[os.path.join(self.repo, "out/t/things.cpp")]
        second = outputs[os.path.join(self.repo, "out/t/things_2.cpp")]
        self.assertIn("int register_t_Base(", first)
        self.assertNotIn("register_t_Derived(", first)
        self.assertIn("int register_t_Derived(", second)
        self.assertIn("things_2.cpp", outputs[os.path.join(self.repo, "out/t/sources.cmake")])
        self.assertIn("\nint lua_t_Derived_get(lua_State* L) {", second)
        self.assertIn("int lua_t_Derived_get(lua_State* L);", outputs[os.path.join(self.repo, "out/t/t_bindings.h")])
        self.assertIn("static int lua_t_Base_put(", first)

    def test_hand_written_lines_are_listed_but_generate_nothing(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE)
        plain = bindgen.generate(self.repo, ["."])[0]
        self.write("t/things.bind", TABLE + "m put  hand-written  (t.Base, ...)  -> t.Derived  # kind: 0 a, 1 b\n"
                   "m put  hand-written  (function, int=0)\n")
        self.write("t/glue.bind", "class Glue  lua=t.Glue  hand-written\ns call  hand-written  (string)  -> nothing\n")
        self.assertEqual(bindgen.generate(self.repo, ["."])[0], plain)

        # What scripts reach against what the tables list: one name planted missing
        # each way.
        modules = bindgen.load_modules(self.repo, bindgen.module_files(self.repo, ["."]))
        listed = bindcover.table_names(modules)
        reached = set(listed)
        self.assertIn(("t.Glue", "call"), reached)
        self.assertTrue(bindcover.compare(reached, listed, io.StringIO()))
        out = io.StringIO()
        self.assertFalse(bindcover.compare(reached - {("t.Glue", "call")} | {("t.Derived", "extra")}, listed, out))
        self.assertIn("t.Derived.extra: reachable from scripts but named in no table", out.getvalue())
        self.assertIn("t/glue.bind:2: t.Glue.call is named in a table but scripts cannot reach it", out.getvalue())

    def test_a_set_with_table_registers_into_another_modules_table_under_its_own_names(self):
        self.write("t/module.bind", MODULE.replace("out=out/t", "out=out/ta  table=gx"))
        self.write("t/things.bind", TABLE)
        outputs = bindgen.generate(self.repo, ["."])[0]
        module = outputs[os.path.join(self.repo, "out/ta/t_module.cpp")]
        self.assertIn('  tolua_module(L, "gx", 0);\n  tolua_beginmodule(L, "gx");\n  register_t_Base(L);', module)
        self.assertNotIn('"t"', module)
        self.assertIn("int register_t_module(lua_State* L);", outputs[os.path.join(self.repo, "out/ta/t_bindings.h")])
        self.assertIn("set(t_binding_sources", outputs[os.path.join(self.repo, "out/ta/sources.cmake")])
        self.assertIn('tolua_usertype(L, "t.Base");', outputs[os.path.join(self.repo, "out/ta/things.cpp")])
        for word, message in (("table=", "t/module.bind:1: table= needs a Lua module name, not ''"),
                              ("table=g.x", "t/module.bind:1: table= needs a Lua module name, not 'g.x'"),
                              ("table=gx  global", "t/module.bind:1: table= and global exclude each other")):
            with self.subTest(word):
                self.write("t/module.bind", MODULE.replace("out=out/t", "out=out/t  " + word))
                code, _, err = self.run_tool("--check")
                self.assertEqual(code, 2)
                self.assertIn(message, err.splitlines())

    def test_global_modules_register_in_the_global_table_and_nothing_returns_no_value(self):
        self.write("t/module.bind", MODULE.replace("out=out/t", "out=out/t  global"))
        self.write("t/things.bind", TABLE.replace("m get  ()  -> number", "m get  ()  -> nothing"))
        outputs = bindgen.generate(self.repo, ["."])[0]
        module = outputs[os.path.join(self.repo, "out/t/t_module.cpp")]
        self.assertNotIn('tolua_module(L, "t", 0);', module)
        self.assertEqual(module.count("tolua_endmodule(L);"), 1)
        things = outputs[os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn("cobj->get();\n    return 0;", things)

    def test_stem_names_the_bindings_and_labels_keep_the_lua_type(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("functions=1", "stem=OtherStem  functions=1"))
        outputs = bindgen.generate(self.repo, ["."])[0]
        things = outputs[os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn("static int lua_t_OtherStem_get(lua_State* L) {", things)
        self.assertIn('"lua_t_OtherStem_get"', things)  # the null-object text
        self.assertIn('"t.Derived:get"', things)  # the count label
        self.assertIn('gx::luaClassFunction(L, "get", gx::luaGuarded<lua_t_OtherStem_get>);', things)
        # The class registration and the name in the module stay the class name.
        self.assertIn("int register_t_Derived(lua_State* L) {", things)
        self.assertIn('gx::luaDeclareClass(L, "Derived", "t.Derived"', things)
        self.assertNotIn("lua_t_Derived_", things)

    def test_reg_names_the_class_registration_and_the_bindings_keep_the_name_in_the_module(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("functions=1", "reg=Native  functions=1"))
        outputs = bindgen.generate(self.repo, ["."])[0]
        things = outputs[os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn("int register_t_Native(lua_State* L) {", things)
        self.assertNotIn("register_t_Derived", things)
        self.assertIn("static int lua_t_Derived_get(lua_State* L) {", things)
        self.assertIn('"t.Derived:get"', things)
        self.assertIn('gx::luaDeclareClass(L, "Derived", "t.Derived"', things)
        self.assertIn('tolua_beginmodule(L, "Derived");', things)
        self.assertIn("  register_t_Native(L);", outputs[os.path.join(self.repo, "out/t/t_module.cpp")])
        self.assertIn("int register_t_Native(lua_State* L);", outputs[os.path.join(self.repo, "out/t/t_bindings.h")])

    def test_two_sets_fill_one_table_under_their_own_names(self):
        self.write("a/module.bind", "module a  prefix=lua_a_  register=register_a_module  classreg=register_a_{class}"
                                    "  classes=1  out=out/a  table=q\nOne\n")
        self.write("a/one.bind", "class One  lua=One  base=ext:gx.Ref  cpp=t::One  include=t/One.h  ref  functions=0\n")
        self.write("b/module.bind", "module b  prefix=lua_b_  register=register_b_module  classreg=register_b_{class}"
                                    "  classes=1  out=out/b  table=q\nTwo\n")
        self.write("b/two.bind", "class Two  lua=Two  base=ext:gx.Ref  cpp=t::Two  include=t/Two.h  ref  functions=0\n")
        outputs = bindgen.generate(self.repo, ["."])[0]
        for name, cls in (("a", "One"), ("b", "Two")):
            module = outputs[os.path.join(self.repo, "out/%s/%s_module.cpp" % (name, name))]
            self.assertIn('  tolua_module(L, "q", 0);\n  tolua_beginmodule(L, "q");\n  register_%s_%s(L);' % (name, cls),
                          module)
            self.assertIn("set(%s_binding_sources" % name, outputs[os.path.join(self.repo, "out/%s/sources.cmake" % name)])

    def test_object_arrays_are_read_into_a_retaining_vector(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("m get  ()  -> number", "m get  (t.Base array, int)  -> number"))
        things = bindgen.generate(self.repo, ["."])[0][os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn("      gx::Vector<t::Base*> arg1{};\n", things)
        self.assertIn('ok = luaconv_read_object_vector(L, 2, "t.Base", &arg1, "t.Derived:get") && ok;', things)
        self.assertIn("cobj->get(gx::luaconv::objectVectorArgument(arg1), arg2)", things)
        self.assertIn('#include "t/Base.h"', things)

    def test_live_test_guards_self_and_tracks_new_objects(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("  ref  functions=1", "  live=t::Derived::held($self)  functions=4") +
                   "new new  ()\nm params  (TexParams)\nm attrib  ()  -> MeshVertexAttrib\n")
        things = bindgen.generate(self.repo, ["."])[0][os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn("if (cobj && !(t::Derived::held(cobj)) && !gx::luaWasMadeByNew(L, cobj)) cobj = nullptr;",
                      things)
        self.assertIn("gx::luaMarkMadeByNew(L, made);", things)
        self.assertIn("gx::luaDeleteTrackedCollector<t::Derived>", things)
        self.assertIn('luaconv_read_texparams(L, 2, &arg1, "t.Derived:params")', things)
        self.assertIn("luaconv_push_meshvertexattrib(L, cobj->attrib());", things)
        self.assertIn('#include "scripting/LuaConvRenderer.h"', things)

    def test_the_error_path_gets_every_argument_list(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("functions=2", "functions=4").replace(
            "m put     ov expect=1  (int) | (string)",
            "m put     ov expect=1 cname=putAll  (t.Base!, int=2) | (string array) | ()\n"
            "m take    (t.Base, Vec2, callback)\nnew new  (int=0)"))
        things = bindgen.generate(self.repo, ["."])[0][os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn('gx::luaRaiseCount(L, gx::kLuaCountFormat2, "t.Base:putAll", argc, 1, '
                      '"t.Base!,int=|string array|", "t.Base:put");', things)
        self.assertIn('gx::luaRaiseBadArguments(L, "lua_t_Base_take", "t.Base:take", "t.Base,Vec2,callback");', things)
        self.assertIn('gx::luaRaiseBadArguments(L, "lua_t_Base_constructor", "t.Base:new", "int=");', things)
        self.assertIn('gx::luaRaiseNullObject(L, gx::LuaNullObjectText::Cobj, "lua_t_Base_take", "t.Base:take", '
                      '"t.Base");', things)

    def test_a_hand_written_line_carries_the_generated_binding_it_replaces(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("ref  functions=1", "ref  functions=2").replace(
            "m get  ()  -> number",
            "m get  hand-written  (function)  -> number  over (callback)  call=$self->get(nullptr)  # f(value)\n"
            "m set  (int)  call=$self->set(static_cast<t::Mode>($1))  # argument 1: 0 off, 1 on"))
        outputs = bindgen.generate(self.repo, ["."])[0]
        things = outputs[os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn("static int lua_t_Derived_get(lua_State* L) {", things)
        self.assertIn("    cobj->get(nullptr);\n", things)
        self.assertIn('gx::luaClassFunction(L, "get", gx::luaGuarded<lua_t_Derived_get>);', things)
        names = bindcover.table_names(bindgen_tables.load_modules(self.repo, bindgen.module_files(self.repo, ["."])))
        self.assertIn(("t.Derived", "get"), names)

    def test_an_unregistered_base_is_declared_as_written(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("base=t.Base", "base=unregistered:t.Control"))
        code, _, err = self.run_tool("--check")
        self.assertNotIn("t.Control", err)
        things = bindgen.generate(self.repo, ["."])[0][os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn('gx::luaDeclareClass(L, "Derived", "t.Derived", "t.Control", nullptr);', things)

    def test_render_resources_are_pushed_as_one_record(self):
        self.write("t/module.bind", MODULE)
        self.write("t/things.bind", TABLE.replace("m get  ()  -> number", "m get  ()  -> RenderResource"))
        things = bindgen.generate(self.repo, ["."])[0][os.path.join(self.repo, "out/t/things.cpp")]
        self.assertIn("    luaconv_push_render_resource(L, cobj->get());\n    return 1;", things)
        self.assertIn('#include "ui/RenderResource.h"', things)


class RepositoryTablesTest(unittest.TestCase):
    """The game's global modules register every class of their order."""

    def test_every_argument_word_has_its_reader_on_the_error_path(self):
        # A binding that refuses its arguments reads them again to say which did not fit;
        # a word missing there would be taken for an object type.
        with open(os.path.join(bindgen.REPO, "scripting", "LuaArgumentMismatch.cpp"), encoding="utf-8") as f:
            source = f.read()
        missing = [w for w in bindgen_tables.ARG_WORDS if '{"%s", ' % w not in source]
        self.assertEqual(missing, [])

    def test_every_ordered_class_of_the_game_modules_has_a_table(self):
        modules = bindgen.load_modules(bindgen.REPO, bindgen.module_files(bindgen.REPO, ["bindings"]))
        by_name = {m.name: m for m in modules}
        expected = {
            "tqrnvbmkds": 13,
            "kgh": 4,
            "vomsk": 3,
        }
        for name, count in expected.items():
            with self.subTest(name):
                module = by_name[name]
                order = [cls for cls, _ in module.order]
                self.assertEqual(len(order), count)
                self.assertEqual([cls for cls in order if cls not in module.defined], [])
        gxui = by_name["gxui"]
        self.assertEqual(len(gxui.order), 35)
        self.assertEqual({name: len(cls.funcs) for name, cls in gxui.defined.items()},
                         {"Widget": 73, "LayoutParameter": 6, "LinearLayoutParameter": 4,
                          "RelativeLayoutParameter": 8, "Layout": 40, "Button": 42, "Text": 35,
                          "TextAtlas": 9, "ImageView": 13, "LoadingBar": 13,
                          "AbstractCheckButton": 21, "CheckBox": 4, "RadioButton": 4, "RadioButtonGroup": 13,
                          "ScrollView": 62, "ListView": 45, "PageView": 21, "Helper": 8,
                          "HBox": 3, "VBox": 3, "RelativeBox": 3, "Slider": 32, "TextBMFont": 9,
                          "TextField": 48, "Scale9Sprite": 33, "EditBox": 37,
                          "RichElement": 4, "RichElementText": 5, "RichElementImage": 6,
                          "RichElementCustomNode": 3, "RichElementNewLine": 2, "RichText": 50,
                          "LayoutComponent": 52, "TabHeader": 11, "TabControl": 20})
        # The module is complete: no entry of its order is skipped.
        self.assertEqual([cls for cls, _ in gxui.order if cls not in gxui.defined], [])
        self.assertEqual(sum(len(cls.funcs) for cls in gxui.defined.values()), 742)
        extension = by_name["extension"]
        self.assertEqual([cls for cls, _ in extension.order], ["ControlButton"])
        self.assertEqual(extension.lua_table, "gx")
        self.assertEqual(extension.defined["ControlButton"].functions, 40)
        self.assertTrue(extension.defined["ControlButton"].base_unregistered)
        self.assertEqual([cls for cls, _ in gxui.order][:2] + [cls for cls, _ in gxui.order][-1:],
                         ["Widget", "Layout", "RelativeLayoutParameter"])
        self.assertEqual([cls for cls, _ in by_name["kgh"].order],
                         ["GateKXPushNotificationCenterMark", "UserSystemManager", "MCKXCameraManagerVM",
                          "SomethingKXAudioManagerSomething"])
        self.assertEqual([cls for cls, _ in by_name["vomsk"].order],
                         ["TodaySPX_ManagerChen", "AdultSPX_FrameNodeAlt", "SomethingSPX_SpriteSegistering"])
        self.assertEqual([by_name["vomsk"].defined[cls].functions for cls, _ in by_name["vomsk"].order], [5, 9, 54])
        zul = by_name["zul"]
        self.assertEqual(zul.lua_table, "qd")
        zul_functions = {"AltSkinTouch3DManagerGate": 2, "AltSkinSettingShield": 27, "NBAAnimTrailMark": 9,
                         "CloseSkinPreloaderAlt": 3, "KOSkinSprite3DCtrl": 0, "OpenSkinShadowableCtrl": 2,
                         "AltSkinTouchableBeing": 5, "VMSkinNodeInfo": 23, "ParentModelViewerNodeAction": 3,
                         "TransformNode": 5, "Entity3DContainer": 1, "ShiftWaterNodeHer": 6,
                         "WeiSkinSprite3DCacheGate": 11, "HerHUDFollowerYour": 5, "RemoveAnimCameraInfo": 2,
                         "KFCFxEffectToday": 14, "SkinShadowLayer": 1, "Entity3DNode": 2}
        self.assertEqual([cls for cls, _ in zul.order], list(zul_functions))
        self.assertEqual({name: cls.functions for name, cls in zul.defined.items()},
                         {name: n for name, n in zul_functions.items() if name in zul.defined})
        self.assertEqual([cls for cls, _ in zul.order if cls not in zul.defined], ZUL_PENDING)
        self.assertEqual(zul.defined["VMSkinNodeInfo"].reg, "SkinNode")

    def test_module_gx_and_its_3d_set(self):
        modules = bindgen.load_modules(bindgen.REPO, bindgen.module_files(bindgen.REPO, ["bindings"]))
        by_name = {m.name: m for m in modules}
        gx, gx_3d = by_name["gx"], by_name["gx_3d"]
        self.assertEqual(len(gx.order), 268)
        self.assertEqual(gx_3d.lua_table, "gx")
        self.assertEqual([cls for cls, _ in gx_3d.order],
                         ["Sprite3D", "TextureCube", "BillBoard", "Mesh", "Animate3D", "AttachNode", "Animation3D",
                          "Skeleton3D", "Sprite3DMaterial", "Sprite3DCache", "Terrain", "Bundle3D", "Skybox"])
        for module in (gx, gx_3d):
            with self.subTest(module.name):
                self.assertEqual([cls for cls, _ in module.order if cls not in module.defined], [])
        self.assertEqual([gx_3d.defined[cls].functions for cls, _ in gx_3d.order],
                         [22, 4, 5, 18, 17, 2, 3, 10, 6, 5, 21, 6, 5])


# Classes whose engine side is not there yet: their tables come with it.
ZUL_PENDING = []

if __name__ == "__main__":
    unittest.main()
