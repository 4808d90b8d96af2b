// Types of the console seed's people for the browser tests, which open them by name.
export declare const homelessUserEmail: string;
