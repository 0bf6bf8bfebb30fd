# SPDX-License-Identifier: MIT
# The wheel's one extension module, kelvora, is CMake's: configured here without Qt, tests or
# benchmarks, with libkelvora static inside it, so that the wheel needs no libkelvora6. The
# version is project()'s, and the stubs beside the module's sources go along where they exist.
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
        self.copy_file(str(next((build / "python").glob("kelvora*.so"))), str(target))
        for stub in ["kelvora.pyi", "py.typed"]:
            if (source / "python" / stub).exists():
                self.copy_file(str(source / "python" / stub), str(target.parent / stub))


setup(version=version, py_modules=[], ext_modules=[Extension("kelvora", sources=[])], cmdclass={"build_ext": CMakeBuild},
      options={"build": {"build_base": "build-wheel"}})
