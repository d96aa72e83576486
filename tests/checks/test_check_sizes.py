"""The size checker (scripts/check-sizes) on small inputs: the functions its
brace counter finds, and the faults and notes it reports on a small tree."""
import importlib.machinery
import importlib.util
import os
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-sizes")
_loader = importlib.machinery.SourceFileLoader("check_sizes", SCRIPT)
_spec = importlib.util.spec_from_loader("check_sizes", _loader)
sizes = importlib.util.module_from_spec(_spec)
_loader.exec_module(sizes)


def found(source):
    return sizes.functions(textwrap.dedent(source).lstrip("\n"))


class FunctionFinder(unittest.TestCase):
    def test_cases(self):
        # (what, source, expected (name, first line, last line) list)
        cases = [
            ("free function", """
                int f(int a)
                {
                  return a;
                }
                """, [("f", 1, 4)]),
            ("statements inside are not functions", """
                void f()
                {
                  if (x) {
                    for (;;) { g(); }
                  }
                  while (y) { h(); }
                }
                """, [("f", 1, 7)]),
            ("namespace and class bodies are entered", """
                namespace a {
                struct S {
                 public:
                  int g() const { return 1; }
                  void h();
                };
                void S::h()
                {
                }
                }
                """, [("g", 4, 4), ("S::h", 7, 9)]),
            ("braces in comments, strings and characters", """
                void f()
                {
                  // }
                  /* { } } */
                  const char* s = "}}";
                  char c = '}';
                  auto r = R"x(})x";
                }
                int g() { return 1'000; }
                """, [("f", 1, 8), ("g", 9, 9)]),
            ("a preprocessor line's brace", """
                #define OPEN {
                void f() {}
                """, [("f", 2, 2)]),
            ("constructor with brace initializers", """
                A::A(int v) : x_{v}, y_(v), z_{}
                {
                  Go();
                }
                """, [("A::A", 1, 4)]),
            ("a template whose parameter says class", """
                template <class T>
                T Twice(T t)
                {
                  return t + t;
                }
                """, [("Twice", 1, 5)]),
            ("initializers at namespace level are not functions", """
                const int table[] = {1, 2, 3};
                const auto m = Make(1, {2, 3});
                enum class E { A, B };
                void f() {}
                """, [("f", 4, 4)]),
            ("lambdas count as their function's", """
                void f()
                {
                  auto g = [](int a) {
                    return a;
                  };
                }
                """, [("f", 1, 6)]),
            ("operators", """
                bool operator==(const A& a, const A& b) { return a.x == b.x; }
                int A::operator()(int a) const { return a; }
                """, [("operator==", 1, 1), ("A::operator()", 2, 2)]),
        ]
        for what, source, expected in cases:
            with self.subTest(what):
                self.assertEqual(found(source), expected)


class Check(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        os.mkdir(os.path.join(self.root, "paint"))
        os.mkdir(os.path.join(self.root, "model"))

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        with open(os.path.join(self.root, rel), "w", encoding="utf-8") as f:
            f.write(text)

    def function_of(self, name, lines):
        return f"void {name}()\n{{\n" + "  x();\n" * (lines - 3) + "}\n"

    def run_check(self, file_exceptions=None, function_exceptions=None):
        return sizes.check(self.root, folders=["model", "paint"], function_folders=["paint"],
                           file_exceptions=file_exceptions or {}, function_exceptions=function_exceptions or {},
                           file_limit=20, function_limit=5)

    def test_limits_are_inclusive(self):
        self.write("paint/A.cpp", self.function_of("Fits", 5) + "\n" * 15)  # 5 + 15 = 20 lines
        self.assertEqual(self.run_check(), ([], []))

    def test_long_file_and_long_function_are_faults(self):
        self.write("model/Big.cpp", "\n" * 21)
        self.write("paint/A.cpp", "\n" + self.function_of("Long", 6))
        faults, notes = self.run_check()
        self.assertEqual(faults, ["model/Big.cpp: 21 lines (over 20)", "paint/A.cpp:2: Long is 6 lines (over 5)"])
        self.assertEqual(notes, [])

    def test_functions_outside_the_function_folders_are_not_measured(self):
        self.write("model/A.cpp", self.function_of("Long", 12))
        self.assertEqual(self.run_check(), ([], []))

    def test_exceptions_are_allowed_and_stale_ones_noted(self):
        self.write("model/Big.cpp", "\n" * 21)
        self.write("paint/A.cpp", self.function_of("Long", 6) + self.function_of("Short", 3))
        faults, notes = self.run_check(
            file_exceptions={"model/Big.cpp": "why", "model/Gone.cpp": "why"},
            function_exceptions={"paint/A.cpp:Long": "why", "paint/A.cpp:Short": "why"})
        self.assertEqual(faults, [])
        self.assertEqual(notes, ["note: model/Gone.cpp is within its limit now; drop it from the exceptions",
                                 "note: paint/A.cpp:Short is within its limit now; drop it from the exceptions"])


if __name__ == "__main__":
    unittest.main()
