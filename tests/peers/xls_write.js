// Writes an xls (BIFF8) workbook with SheetJS from a JSON description on standard input:
// [{name, rows: [[cell, …], …]}], a cell being null, a text, a number or a flag.
const XLSX = require('xlsx');
let input = '';
process.stdin.on('data', (d) => { input += d; });
process.stdin.on('end', () => {
  try {
    const book = XLSX.utils.book_new();
    for (const s of JSON.parse(input)) {
      XLSX.utils.book_append_sheet(book, XLSX.utils.aoa_to_sheet(s.rows.map((row) => row.map((v) => (v === null ? undefined : v)))), s.name);
    }
    XLSX.writeFile(book, process.argv[2], { bookType: 'biff8' });
  } catch (e) { process.stderr.write(String(e)); process.exit(1); }
});
