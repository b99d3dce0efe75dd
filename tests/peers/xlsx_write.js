// Writes an xlsx file with exceljs from a JSON description on standard input:
// [{name, rows: [[cell, …], …]}], a cell being null, a text, a number, a flag or {formula, result}.
const ExcelJS = require('exceljs');
let input = '';
process.stdin.on('data', (d) => { input += d; });
process.stdin.on('end', async () => {
  try {
    const book = new ExcelJS.Workbook();
    for (const s of JSON.parse(input)) {
      const sheet = book.addWorksheet(s.name);
      s.rows.forEach((row, r) => row.forEach((v, c) => { if (v !== null) sheet.getCell(r + 1, c + 1).value = v; }));
    }
    await book.xlsx.writeFile(process.argv[2]);
  } catch (e) { process.stderr.write(String(e)); process.exit(1); }
});
