// Checks binary glTF files against the glTF validator: node validate-models.mjs VALIDATOR_FOLDER FILE...
// Prints each error with its file and exits non-zero when there is any; warnings and hints are only counted.
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';

const [validatorFolder, ...files] = process.argv.slice(2);
const validator = createRequire(resolve(validatorFolder) + '/')('gltf-validator');

let errors = 0, warnings = 0;
for (const file of files) {
    const report = await validator.validateBytes(new Uint8Array(await readFile(file)), { maxIssues: 0 });
    errors += report.issues.numErrors;
    warnings += report.issues.numWarnings;
    for (const issue of report.issues.messages.filter((message) => message.severity === 0))
        console.log(`${file}: ${issue.code} at ${issue.pointer ?? issue.offset}: ${issue.message}`);
}
console.log(`${files.length} models, ${errors} errors, ${warnings} warnings`);
process.exit(errors > 0 ? 1 : 0);
