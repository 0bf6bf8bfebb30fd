# SPDX-License-Identifier: MIT
# The wheel's package kelvora is CMake's: its one extension module is the package's __init__,
# configured here without Qt, tests or benchmarks, with libkelvora static inside it, so that the
# wheel needs no libkelvora7. The version is project()'s; the stubs and py.typed go along.
import pathlib
import re
import subprocess

import pybind11
from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

source = pathlib.Path(__file__).resolve().parent
version = re.search(r"project\(Kelvora VERSION ([0-9.]+)", (source / "CMakeLists.txt").read_text())[1]


class CMakeBuild(build_ext):
    def build_extension(self, extension):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        subprocess.run(["cmake", "-S", str(source), "-B", str(build), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=Release", "-DKELVORA_QT=OFF", "-DKELVORA_BUILD_TESTS=OFF",
                        "-DKELVORA_BUILD_BENCHMARKS=OFF", "-DKELVORA_SHARED_LIBRARY=OFF", "-DCMAKE_SKIP_RPATH=ON",
                        f"-Dpybind11_DIR={pybind11.get_cmake_dir()}"], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "kelvora_python"], check=True)
        target = pathlib.Path(self.get_ext_fullpath(extension.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        self.copy_file(str(next((build / "python" / "kelvora").glob("__init__*.so"))), str(target))
        for stub in ["__init__.pyi", "py.typed"]:
            self.copy_file(str(source / "python" / "kelvora" / stub), str(target.parent / stub))


setup(version=version, py_modules=[], ext_modules=[Extension("kelvora.__init__", sources=[])], cmdclass={"build_ext": CMakeBuild},
      options={"build": {"build_base": "build-wheel"}})
