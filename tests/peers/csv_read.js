// Reads a CSV file with SheetJS, as a spreadsheet program opens one, and prints the first sheet's cells
// as JSON: rows of {type, value, formula} by column (formula null unless the field was taken as one).
// Also a module (sheet_peer.js): read(path) gives the same rows.
const XLSX = require('xlsx');
const fs = require('fs');
function read(path) {
  const book = XLSX.read(fs.readFileSync(path), { type: 'buffer' });
  const sheet = book.Sheets[book.SheetNames[0]];
  const range = XLSX.utils.decode_range(sheet['!ref']);
  const rows = [];
  for (let r = range.s.r; r <= range.e.r; r++) {
    const cells = [];
    for (let c = range.s.c; c <= range.e.c; c++) {
      const cell = sheet[XLSX.utils.encode_cell({ r, c })];
      cells.push(cell ? { type: cell.t, value: cell.v === undefined ? null : cell.v, formula: cell.f === undefined ? null : cell.f } : null);
    }
    rows.push(cells);
  }
  return rows;
}
module.exports = { read };
if (require.main === module) {
  try {
    process.stdout.write(JSON.stringify(read(process.argv[2])));
  } catch (e) {
    process.stderr.write(String(e));
    process.exit(1);
  }
}
