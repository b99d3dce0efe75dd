// Reads an xlsx file with exceljs and prints its sheets as JSON: for each sheet its name and rows,
// each row a list of cells {type, value} by column from 1 (null for an empty cell); a date cell
// also has date: true and its number format (numFmt).
// Also a module (sheet_peer.js): read(path) gives the same sheets.
const ExcelJS = require('exceljs');
async function read(path) {
  const book = new ExcelJS.Workbook();
  await book.xlsx.readFile(path);
  const out = [];
  book.eachSheet((sheet) => {
    const rows = [];
    for (let r = 1; r <= sheet.rowCount; r++) {
      const row = sheet.getRow(r);
      const cells = [];
      for (let c = 1; c <= sheet.columnCount; c++) {
        const cell = row.getCell(c);
        if (cell.value === null || cell.value === undefined) { cells.push(null); continue; }
        const type = typeof cell.value;
        const shown = { type, value: type === 'object' ? JSON.stringify(cell.value) : cell.value };
        if (cell.value instanceof Date) { shown.date = true; shown.numFmt = cell.numFmt; }
        cells.push(shown);
      }
      while (cells.length && cells[cells.length - 1] === null) cells.pop();
      rows.push(cells);
    }
    out.push({ name: sheet.name, rows });
  });
  return out;
}
module.exports = { read };
if (require.main === module) {
  read(process.argv[2]).then((out) => process.stdout.write(JSON.stringify(out)))
    .catch((e) => { process.stderr.write(String(e)); process.exit(1); });
}
