// Loopback addresses of the processes the browser suite starts.
export const standInPort = Number(process.env.STANDIN_PORT ?? 4010);
export const standInOrigin = `http://127.0.0.1:${standInPort}`;
export const appPort = 4173;
export const appOrigin = `http://127.0.0.1:${appPort}`;
