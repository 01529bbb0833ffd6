#!/usr/bin/env bash
# Checks the models that pack wrote into BUILD_FOLDER/models against the glTF validator, which it fetches with npm
# into BUILD_FOLDER/tools the first time: Debian does not package it, and it is the outside judge of those files.
set -euo pipefail
build_folder=$1
validator=$build_folder/tools/gltf-validator
version=2.0.0-dev.3.10

if [ ! -f "$validator/node_modules/gltf-validator/package.json" ]; then
    echo "Fetching gltf-validator $version with npm into $validator, to check the models that pack writes."
    npm install --prefix "$validator" --no-audit --no-fund --no-save --silent "gltf-validator@$version"
fi
node "$(dirname "$0")/validate-models.mjs" "$validator/node_modules" "$build_folder"/models/*.glb
