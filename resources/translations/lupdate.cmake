# SPDX-License-Identifier: MIT
# How lupdate reads the tree, for the build's update_translations and the test of the catalogue
# alike: every level, the windows and those below them, whose KELVORA_TR it reads as
# QT_TRANSLATE_NOOP. Without line numbers, so that an edit elsewhere in a file leaves the
# catalogue as it was, and two branches' catalogues join without conflicts.
set(KELVORA_TRANSLATED_FOLDERS common thermocouple rtd model sensor ui tables export floating info
                               engineer app)
set(KELVORA_LUPDATE_OPTIONS -tr-function-alias QT_TRANSLATE_NOOP+=KELVORA_TR -locations none
                            -no-obsolete -source-language zh_CN -target-language en)
