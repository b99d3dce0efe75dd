// Writes a zip package from a JSON list on standard input: [{name, text, repeat?}], a part's text
// being repeated `repeat` times at the marker "@@" (to make parts far larger unpacked than packed).
const fs = require('fs');
const archiver = require('archiver');
// The quickest packing: the tests measure the reader, not how small the package gets.
let input = '';
process.stdin.on('data', (d) => { input += d; });
process.stdin.on('end', () => {
  const out = fs.createWriteStream(process.argv[2]);
  const zip = archiver('zip', { zlib: { level: 1 } });
  zip.pipe(out);
  for (const p of JSON.parse(input)) {
    let text = p.text;
    if (p.repeat) { const [a, b] = text.split('@@'); text = Buffer.concat([Buffer.from(a), Buffer.alloc(p.repeat, 'a'), Buffer.from(b)]); }
    zip.append(text, { name: p.name });
  }
  out.on('close', () => process.exit(0));
  zip.on('error', (e) => { process.stderr.write(String(e)); process.exit(1); });
  zip.finalize();
});
