// Writes an xls (BIFF8) workbook with SheetJS from a JSON description on standard input:
// [{name, rows: [[cell, …], …]}], a cell being null, a text, a number or a flag.
// Also a module (sheet_peer.js): write(path, sheets).
const XLSX = require('xlsx');
function write(path, sheets) {
  const book = XLSX.utils.book_new();
  for (const s of sheets) {
    XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(s.rows.map((row) => row.map((v) => (v === null ? undefined : v)))), s.name);
  }
  XLSX.writeFile(book, path, { bookType: 'biff8' });
}
module.exports = { write };
if (require.main === module) {
  let input = '';
  process.stdin.on('data', (d) => { input += d; });
  process.stdin.on('end', () => {
    try {
      write(process.argv[2], JSON.parse(input));
    } catch (e) { process.stderr.write(String(e)); process.exit(1); }
  });
}
