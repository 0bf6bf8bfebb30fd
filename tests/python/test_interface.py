# SPDX-License-Identifier: MIT
"""The module as tools read it: inspect.signature for every function and method, the type
stubs beside it naming the same functions with the same parameters, numpydoc docstrings whose
examples hold, py.typed, and the package's metadata."""
import ast
import doctest
import importlib.metadata
import inspect
import os
import pathlib
import unittest

import kelvora

PACKAGE = pathlib.Path(kelvora.__file__).parent
STUB = PACKAGE / "__init__.pyi"


def public_functions():
    """(name, callable) for every function of the module and method of Sensor."""
    functions = [(name, value) for name, value in vars(kelvora).items()
                 if not name.startswith("_") and inspect.isbuiltin(value)]
    methods = [("Sensor." + name, value) for name, value in vars(kelvora.Sensor).items()
               if callable(value) and (not name.startswith("_") or name in
                                       ("__init__", "__eq__", "__hash__", "__reduce__",
                                        "__repr__"))]
    return functions + [(n, getattr(kelvora.Sensor, n.split(".")[1])) for n, _ in methods]


def stub_functions():
    """{name: ast function} of the stub, the methods as Sensor.name; the last of overloads."""
    tree = ast.parse(STUB.read_text())
    found = {}
    for node in tree.body:
        if isinstance(node, ast.FunctionDef):
            found[node.name] = node
        elif isinstance(node, ast.ClassDef) and node.name == "Sensor":
            for item in node.body:
                if isinstance(item, ast.FunctionDef):
                    found["Sensor." + item.name] = item
    return found


def stub_parameters(function):
    """(name, kind) of a stub function's parameters, as inspect names the kinds."""
    a = function.args
    kinds = [(p.arg, inspect.Parameter.POSITIONAL_ONLY) for p in a.posonlyargs]
    kinds += [(p.arg, inspect.Parameter.POSITIONAL_OR_KEYWORD) for p in a.args]
    kinds += [(p.arg, inspect.Parameter.KEYWORD_ONLY) for p in a.kwonlyargs]
    return kinds


class Signatures(unittest.TestCase):
    def test_every_function_and_method_has_a_signature(self):
        functions = public_functions()
        self.assertIn("loop_check", dict(functions))
        self.assertIn("Sensor.signal", dict(functions))
        for name, function in functions:
            with self.subTest(name):
                inspect.signature(function)

    def test_the_signatures_name_the_keywords(self):
        # (function, its parameters as inspect prints them)
        k = kelvora.thermocouple("K")
        cases = [
            (k.signal, "(t, *, junction=None, reference=None, leads=None, unit='C', "
                       "errors=None)"),
            (kelvora.Sensor.temperature, "(self, signal, *, junction=None, reference=None, "
                                         "leads=None, exact=False, unit='C', errors=None)"),
            (k.tolerance, "(t, cls, *, element='wire-wound', unit='C', errors=None)"),
            (k.lead_error, "(t, leads, *, exact=False, unit='C', errors=None)"),
            (kelvora.Leads, "(wires, ohms=None, *, length=None, ohm_per_m=None, mismatch=0.0)"),
            (k.signal_range, "(*, junction=None, exact=False, unit='C')"),
            (kelvora.Sensor, "(name, cvd=None, coefficients=None)"),
            (kelvora.sensor, "(name, cvd=None, *, coefficients=None)"),
            (kelvora.convert_temperature, "(t, from_unit, to_unit)"),
            (k.__eq__, "(other, /)"),
        ]
        for function, expected in cases:
            with self.subTest(expected):
                self.assertEqual(str(inspect.signature(function)), expected)

    def test_the_stubs_hold_what_the_module_has_with_the_same_parameters(self):
        stubs = stub_functions()
        for name, function in public_functions():
            with self.subTest(name):
                self.assertIn(name, stubs)
                actual = [(p.name, p.kind) for p in inspect.signature(function).parameters.values()]
                self.assertEqual(stub_parameters(stubs[name]), actual)
        for name in [n for n in dir(kelvora) if not n.startswith("_")]:
            with self.subTest(name):
                self.assertIn(name, STUB.read_text())

    def test_py_typed_is_beside_the_stubs(self):
        self.assertTrue((PACKAGE / "py.typed").is_file())
        self.assertTrue(STUB.is_file())


class Docstrings(unittest.TestCase):
    def test_conversions_have_the_numpydoc_sections(self):
        for name, function in public_functions():
            if name.startswith("Sensor.__"):
                continue
            with self.subTest(name):
                doc = inspect.getdoc(function)
                self.assertFalse(doc.startswith(name.split(".")[-1] + "("), "signature in __doc__")
                for section in ["Returns\n-------", "Examples\n--------"]:
                    self.assertIn(section, doc)
                if inspect.signature(function).parameters:
                    self.assertIn("Parameters\n----------", doc)

    def test_the_examples_hold(self):
        parser = doctest.DocTestParser()
        runner = doctest.DocTestRunner(verbose=False, optionflags=doctest.NORMALIZE_WHITESPACE)
        documented = [("kelvora", kelvora)] + public_functions()
        for name, item in documented:
            with self.subTest(name):
                test = parser.get_doctest(inspect.getdoc(item) or "", {"kelvora": kelvora}, name,
                                          None, 0)
                result = runner.run(test, out=lambda text: self.fail(text))
                self.assertEqual(result.failed, 0)
        self.assertGreater(runner.summarize(verbose=False).attempted, 20)


class Metadata(unittest.TestCase):
    def test_the_package_metadata_gives_the_version(self):
        self.assertEqual(importlib.metadata.version("kelvora"), os.environ["KELVORA_VERSION"])
        self.assertEqual(importlib.metadata.version("kelvora"), kelvora.__version__)
        files = [str(f) for f in importlib.metadata.files("kelvora")]
        self.assertIn("kelvora/__init__.pyi", files)
        self.assertIn("kelvora/py.typed", files)
        self.assertIn(pathlib.Path(kelvora.__file__).name,
                      [pathlib.Path(f).name for f in files])


if __name__ == "__main__":
    unittest.main()
